#pragma once

#include "Engine/UI/Button.h"
#include "Engine/UI/Text.h"
#include "Sdk/AdPosition.h"
#include "Sdk/Local/Ads/AdCatalog.h"

/// The widgets of an advertisement that an SDK draws. Those from `picture` on are not in every format.
class AdView : public Component {
public:
    Handle<TouchArea> body;
    Handle<Image> icon;
    Handle<Text> name;
    Handle<Text> slogan;
    Handle<Text> action;
    OptionalHandle<Image> picture;
    OptionalHandle<Image> backdrop;
    OptionalHandle<Text> status;
    OptionalHandle<Button> close;
    OptionalHandle<Button> expand;

    void Present(const AdProduct& product) {
        icon->SetSprite(product.icon);
        name->SetText(product.name);
        slogan->SetText(product.slogan);
        action->SetText(product.action);
        if (picture) {
            picture->SetSprite(product.picture);
            // An advertisement without a picture of its own shows its colour there.
            if (!product.picture) picture->SetColor(product.color);
        }
        if (backdrop) backdrop->SetColor(product.color);
    }

    void MoveTo(AdPosition position) {
        const float y = position == AdPosition::Top ? 1 : position == AdPosition::Center ? 0.5f : 0;
        RectTransform& rect = GetRect();
        rect.SetAnchors({rect.AnchorMin().x, y}, {rect.AnchorMax().x, y});
        rect.SetPivot({0.5f, y});
    }

    BOOST_DESCRIBE_CLASS(AdView, (Component),
                         (body, icon, name, slogan, action, picture, backdrop, status, close, expand), (), ())
};
