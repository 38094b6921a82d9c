# The baker tracks what is out of date by itself, because all presets share its output.
add_custom_target(assets ALL COMMAND ${CMAKE_SOURCE_DIR}/tools/bake COMMENT "Baking assets" USES_TERMINAL)

set(ASSET_FOLDER_DEFINITIONS SOURCE_ASSET_FOLDER="${CMAKE_SOURCE_DIR}/assets"
                             BAKED_ASSET_FOLDER="${CMAKE_SOURCE_DIR}/build/baked")
