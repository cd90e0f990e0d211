/*
 * Registers the UI components under text names, each with the fields and methods that can be
 * reached by name. A member pointer ties each name to its C++ member, so renaming a member in C++
 * leaves the registered name as it is, while editing the string changes the name itself. Derived
 * entries name Graphic or Selectable as their base, and those are added first.
 */
#include "engine/ui/UiClasses.h"

#include "engine/core/FieldCodec.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/IndicatorTarget.h"
#include "engine/ui/InputField.h"
#include "engine/ui/MeshOutline.h"
#include "engine/ui/Outline.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/SfxPlayer.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/ToggleGroup.h"
#include "engine/ui/UIParticleBurst.h"
#include "engine/ui/UiCollider2D.h"
#include "engine/ui/WindowHost.h"

namespace eng {

// Image, Toggle and InputField declare this function a friend, because it takes pointers to their
// private fields.
void registerUiClasses(Registry& r) {
    r.add<Canvas>("Canvas")
        .field("sortOrder", &Canvas::sortOrder)
        .field("referenceResolution", &Canvas::referenceResolution)
        .field("matchWidthOrHeight", &Canvas::matchWidthOrHeight);
    // The scale is not listed, since localScale() and setLocalScale() work on the object's
    // transform and the component stores none.
    r.add<RectTransform>("RectTransform")
        .field("anchorMin", &RectTransform::anchorMin)
        .field("anchorMax", &RectTransform::anchorMax)
        .field("pivot", &RectTransform::pivot)
        .field("anchoredPosition", &RectTransform::anchoredPosition)
        .field("sizeDelta", &RectTransform::sizeDelta);

    // Image and Text name this entry as their base and do not list color or raycastTarget again.
    r.add<Graphic>("Graphic").field("color", &Graphic::color).field("raycastTarget", &Graphic::raycastTarget);
    r.add<Image>("Image")
        .base("Graphic")
        .field("sprite", &Image::sprite)
        .field("fillAmount", &Image::fillAmount_)
        .method("setFillAmount", &Image::setFillAmount);
    // The inherited color starts from the dark grey set in Text's constructor, not from Graphic's
    // white.
    r.add<Text>("Text")
        .base("Graphic")
        .field("text", &Text::text)
        .field("fontSize", &Text::fontSize)
        .method("setText", &Text::setText);
    r.add<Outline>("Outline")
        .field("effectColor", &Outline::effectColor)
        .field("effectDistance", &Outline::effectDistance);

    // Button, Toggle and InputField build on this entry for interactable and targetGraphic.
    r.add<Selectable>("Selectable")
        .field("interactable", &Selectable::interactable)
        .field("targetGraphic", &Selectable::targetGraphic);
    // Only click() is registered, so a call by name passes the usable() check that invokeOnClick()
    // leaves out.
    r.add<Button>("Button")
        .base("Selectable")
        .field("onClick", &Button::onClick)
        .method("click", &Button::click);
    r.add<ToggleGroup>("ToggleGroup")
        .field("allowSwitchOff", &ToggleGroup::allowSwitchOff)
        .method("setAllTogglesOff", &ToggleGroup::setAllTogglesOff);
    // isOn is tied to isOn_ itself, so storing it raises no events and leaves the group's other
    // toggles alone; setIsOn goes through set() and does both.
    r.add<Toggle>("Toggle")
        .base("Selectable")
        .field("isOn", &Toggle::isOn_)
        .field("group", &Toggle::group)
        .field("onValueChanged", &Toggle::onValueChanged)
        .method("setIsOn", &Toggle::setIsOn);
    // text is tied to text_ itself, so storing it runs no onValueChanged; start() copies it to the
    // label later. The setText method is the notifying way.
    r.add<InputField>("InputField")
        .base("Selectable")
        .field("text", &InputField::text_)
        .field("characterLimit", &InputField::characterLimit)
        .field("textComponent", &InputField::textComponent)
        .field("onValueChanged", &InputField::onValueChanged)
        .field("onEndEdit", &InputField::onEndEdit)
        .method("setText", &InputField::setText)
        .method("activate", &InputField::activate)
        .method("deactivate", &InputField::deactivate);

    // Gives names to the values of the enum that is the type of UiCollider2D's shape field.
    r.enumType<UiShape2D>("UiShape2D", {{"Box", static_cast<int>(UiShape2D::Box)},
                                        {"Circle", static_cast<int>(UiShape2D::Circle)}});
    r.add<UiCollider2D>("UiCollider2D")
        .field("shape", &UiCollider2D::shape)
        .field("offset", &UiCollider2D::offset)
        .field("radius", &UiCollider2D::radius)
        .field("size", &UiCollider2D::size)
        .field("onEnter", &UiCollider2D::onEnter);

    // The end time, the playing flag and the burst count are run-time state and are not
    // registered.
    r.add<UIParticleBurst>("UIParticleBurst")
        .field("duration", &UIParticleBurst::duration)
        .field("particlesPerBurst", &UIParticleBurst::particlesPerBurst)
        .field("playOnEnable", &UIParticleBurst::playOnEnable)
        .field("useUnscaledTime", &UIParticleBurst::useUnscaledTime)
        .method("play", &UIParticleBurst::play)
        .method("stop", &UIParticleBurst::stop);
    r.add<MeshOutline>("MeshOutline").field("color", &MeshOutline::color).field("width", &MeshOutline::width);
    // The on-screen state is a projection result, so it is offered through a method and not as a
    // field.
    r.add<IndicatorTarget>("IndicatorTarget")
        .field("color", &IndicatorTarget::color)
        .method("setOnScreen", &IndicatorTarget::setOnScreen);
    r.add<WindowHost>("WindowHost")
        .field("menu", &WindowHost::menu)
        .field("windows", &WindowHost::windows)
        .field("onOpen", &WindowHost::onOpen)
        .field("onClose", &WindowHost::onClose)
        .method("open", &WindowHost::open)
        .method("close", &WindowHost::close);
    // The log of played names is not registered; only the volume is a field.
    r.add<SfxPlayer>("SfxPlayer").field("volume", &SfxPlayer::volume).method("play", &SfxPlayer::play);
}

}  // namespace eng
