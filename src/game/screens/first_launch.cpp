/*
 * Builds two full-screen pages, each a card centred in its own safe area, and leaves both inactive
 * with the controller holding them. Their buttons only call back into the controller, which is
 * handed to each callback when it runs. The language page is created second, so as the later
 * sibling it lies over the notice.
 */
#include "core/screen_fit/safe_area_fit.h"
#include "game/content/languages.h"
#include "game/screens/pages.h"

#include <string>

using engine::GameObject;
using engine::Placement;

// What a first start shows over the main page: the privacy notice until it is accepted, and above it the
// choice of language, so the notice is read in the language chosen.
void BuildFirstLaunch(const PageBuilder& make, GameObject& fullScreen) {
    GameObject& privacy = make.Panel(fullScreen, "PrivacyPolicyPage", Placement::Fill(), Look::Dim);
    GameObject& privacyArea = make.Group(privacy, "Panel", Placement::Fill());
    privacyArea.AddComponent<SafeAreaFit>().SetSlideSeconds(Look::BannerSlideSeconds);
    GameObject& notice =
        make.Card(privacyArea, "Image", Placement::At({0.5f, 0.5f}, {0, 0}, {450 - 2 * Look::Margin, 500}));
    constexpr float buttonRow = Look::ControlHeight - 4;
    // The bottom inset holds two button rows and three margins: below, between and above the
    // buttons. Adding a row means enlarging it, or the text runs under the buttons.
    make.CachedLabel(
        TextIndex::PrivacyNotice, notice, "Text",
        Placement::Inset(Look::Margin, Look::Margin, Look::Margin, 2 * buttonRow + 3 * Look::Margin),
        {.Alignment = engine::TextAnchor::UpperLeft});
    make.CachedButton(
        TextIndex::ReadPolicy, notice, "ReadPolicy",
        Placement::Bottom(2 * Look::Margin + buttonRow, buttonRow, Look::Margin),
        [](GameManager& game) { game.OpenPrivacyPolicy(); }, ButtonLook::Plain);
    make.CachedButton(TextIndex::AcceptPrivacy, notice, "Accept",
                      Placement::Bottom(Look::Margin, buttonRow, Look::Margin),
                      [](GameManager& game) { game.ContinueFromPrivacyPolicy(); });
    privacy.SetActive(false);
    make.Manager().PrivacyPolicyPage = privacy;

    GameObject& first = make.Panel(fullScreen, "FirstStartPage", Placement::Fill(), Look::Paper);
    GameObject& area = make.Group(first, "Panel", Placement::Fill());
    area.AddComponent<SafeAreaFit>().SetSlideSeconds(Look::BannerSlideSeconds);
    constexpr float step = Look::ControlHeight + Look::Gap;
    // The card grows with the language list. Each step includes a gap after its button, so the
    // last button ends a margin plus a gap above the card's bottom edge.
    const float height = 2 * Look::Margin + 76 + static_cast<float>(languages.size()) * step;
    GameObject& card =
        make.Card(area, "Image", Placement::At({0.5f, 0.5f}, {0, 0}, {450 - 2 * Look::Margin, height}));
    make.CachedLabel(
        TextIndex::ChooseLanguage, card, "Title", Placement::Top(Look::Margin, 64, Look::Margin),
        {.Size = Look::HeadingSize, .Bold = true, .Alignment = engine::TextAnchor::MiddleCenter});
    // Must match the 76 in the card's height; the title takes 64 of it, which leaves 12 above the
    // first button.
    float top = Look::Margin + 76;
    for (const Language& language : languages) {
        const std::string index(language.Index);
        make.ButtonWith(card, "Language " + index, Placement::Top(top, Look::ControlHeight, Look::Margin),
                        std::string(language.Name),
                        [index](GameManager& game) { game.ChangeLocalizationFirst(index); });
        top += step;
    }
    first.SetActive(false);
    make.Manager().firstStartPage = first;
}
