# The rules behind tools/bake. Every file is made under another name and then renamed, so none is ever half written.

baked := build/baked

drawings := $(sort $(shell find assets/pictures -name '*.svg'))
pictures := $(foreach size,.png .half.png .quarter.png,$(drawings:assets/%.svg=$(baked)/%$(size)))
sounds := $(patsubst assets/%.sh,$(baked)/%.wav,$(wildcard assets/sounds/*.sh))
fonts := $(foreach family,NotoSans NotoSansDevanagari,$(foreach weight,Regular Bold,$(baked)/fonts/$(family)-$(weight).ttf))

# What has lost its source must go, or the game would still find it.
leftovers := $(filter-out $(pictures) $(sounds) $(fonts),$(shell find $(baked) -type f))

.PHONY: all tidy
all: $(pictures) $(sounds) $(fonts) tidy
$(pictures) $(sounds) $(fonts): | tidy

tidy:
	rm -f $(leftovers)

sizes_of = $(addprefix $(1:assets/%.svg=$(baked)/%),.png .half.png .quarter.png)

# A drawing depends on the siblings that it includes. Each inclusion reads "drawing.svg:sibling.svg".
inclusions := $(shell grep -oH 'href="[^"#:]*\.svg"' $(drawings) </dev/null | sed 's/href=//; s/"//g')
depend = $(eval $(call sizes_of,$(word 1,$1)): $(dir $(word 1,$1))$(word 2,$1))
$(foreach inclusion,$(inclusions),$(call depend,$(subst :, ,$(inclusion))))

$(baked)/%.png $(baked)/%.half.png $(baked)/%.quarter.png: assets/%.svg
	echo "Baking $*"
	mkdir -p $(@D)
	tools/bake-picture $< $(baked)/$*

$(baked)/%.wav: assets/%.sh tools/bake-sound
	echo "Baking $*"
	mkdir -p $(@D)
	tools/bake-sound $< $@.part && mv $@.part $@

$(baked)/fonts/%.ttf:
	mkdir -p $(@D)
	font=$$(find /usr/share/fonts /usr/local/share/fonts ~/.local/share/fonts -name $(@F) 2>/dev/null | head -n 1); \
	[ -n "$$font" ] || { echo "The font $(@F) is not installed." >&2; exit 1; }; \
	cp "$$font" $@.part && mv $@.part $@
