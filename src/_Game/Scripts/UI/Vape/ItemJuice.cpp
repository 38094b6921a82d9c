/*
 * A click passes through the screen's interstitial step and then posts ChangeJuice with this
 * chip's id. The listening chips compare that id with their own in Active, so the old choice
 * switches itself off while the new one switches on, and no chip needs to know another.
 */
#include "_Game/Scripts/UI/Vape/ItemJuice.h"

#include "_Game/Scripts/Observes/EventDispatcher.h"
#include "_Game/Scripts/UI/Core/UIManager.h"
#include "_Game/Scripts/UI/Vape/VapeInGameScreen.h"

namespace {

VapeInGameScreen& VapeScreen() {
    return *UIManager::Instance()->GetScreen<VapeInGameScreen>();
}

}  // namespace

void ItemJuice::OnFirstFrame() {
    _btnOnClick->Clicked.Add(
        this, [this] { VapeScreen().AfterInterstitial("select_juice", WhileAlive(this, [this] { Choose(); })); });
    if (_id == 0) _isActive = true;
    _activeObj->SetActive(_isActive);
    EventDispatcherExtension::RegisterListener(*this, EventID::ChangeJuice, &ItemJuice::Active);
}

void ItemJuice::Choose() {
    PlayClickSound();
    // Picking the chosen juice again only plays the click.
    if (!_isActive) EventDispatcherExtension::PostEvent(*this, EventID::ChangeJuice, _id);
}

void ItemJuice::Active(int Id) {
    _isActive = Id == _id;
    _activeObj->SetActive(_isActive);
    _bgActiveObj->SetActive(_isActive);
    if (!_isActive) return;
    // Only the matching chip gets here. The screen remembers it to colour the next vape too.
    VapeScreen().CurrentJuice = this;
    ChangeColorJuice();
}

void ItemJuice::ChangeColorJuice() const {
    VapeController::InPlay()->ChangeColor(_color, _isMutilColor);
}
