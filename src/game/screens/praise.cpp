#include "core/screen_fit/safe_area_fit.h"
#include "engine/audio/audio_source.h"
#include "engine/audio/audio_system.h"
#include "engine/scene/world.h"
#include "game/behaviours/praise_moment.h"
#include "game/screens/pages.h"
#include "game/screens/sprites.h"

#include <string>

using engine::GameObject;
using engine::Placement;

// The moment after a report, over the list: three stars, "well done", the picture and Continue; after "Not
// right" only a kind word and Continue. It takes every tap while it shows.
void BuildPraise(const PageBuilder& make, GameObject& fullScreen) {
    constexpr float cardWidth = 450 - 2 * Look::Margin;
    constexpr float starSize = 44;
    constexpr float titleTop = Look::Margin + starSize + 8;
    constexpr float titleHeight = 36;
    constexpr float pictureTop = titleTop + titleHeight + 8;
    constexpr float pictureSize = 150;
    constexpr float lineTop = pictureTop + pictureSize + 8;
    constexpr float lineHeight = 56;
    constexpr float cardHeight = lineTop + lineHeight + 8 + Look::ControlHeight + Look::Margin;
    // The moment's keeper stays active, so the controller finds it while the moment is hidden.
    GameObject& keeper = make.Group(fullScreen, "PraiseMoment", Placement::Fill());
    GameObject& page = make.Panel(keeper, SceneName::Praise, Placement::Fill(), Look::Dim);
    GameObject& holder = make.Group(page, SceneName::DialogPanel, Placement::Fill());
    holder.AddComponent<SafeAreaFit>().SetSlideSeconds(Look::BannerSlideSeconds);
    GameObject& card = make.Card(holder, SceneName::DialogCard,
                                 Placement::At({0.5f, 0.5f}, {0, 0}, {cardWidth, cardHeight}));
    auto& moment = keeper.AddComponent<PraiseMoment>();
    moment.panel = page;
    moment.card = engine::RectTransform::Of(card);
    moment.shortHeight = cardHeight - lineTop + Look::Margin;

    GameObject& stars = make.Group(card, "Stars", Placement::Top(Look::Margin, starSize, Look::Margin));
    for (int k = 0; k < 3; ++k)
        make.Picture(stars, "Star " + std::to_string(k),
                     Placement::At({0.5f, 0.5f},
                                   {static_cast<float>(k - 1) * (starSize + 12), k == 1 ? 6.0f : 0.0f},
                                   {starSize, starSize}),
                     std::string(Sprites::Star), Look::Theme);
    moment.stars = stars;
    moment.title =
        make.Label(card, "Title", "", Placement::Top(titleTop, titleHeight, Look::Margin),
                   {.Size = Look::TitleSize, .Bold = true, .Alignment = engine::TextAnchor::MiddleCenter});
    moment.picture = make.Drawing(
        card, "Picture", Placement::Top(pictureTop, pictureSize, (cardWidth - pictureSize) / 2), {}, 4);
    // The kind word and Continue keep to the card's bottom, so a card cut short for "Not right" keeps them.
    moment.line = make.Label(card, "Line", "",
                             Placement::Bottom(cardHeight - lineTop - lineHeight, lineHeight, Look::Margin),
                             {.Alignment = engine::TextAnchor::MiddleCenter});
    LabeledButton go =
        make.ButtonWith(card, "Continue", Placement::Bottom(Look::Margin, Look::ControlHeight, Look::Margin),
                        "", [](GameManager& game) {
                            if (auto* praise = game.GetWorld().FindObjectOfType<PraiseMoment>())
                                praise->Finish();
                        });
    moment.continueLabel = go.Label;
    auto& chime = page.AddComponent<engine::AudioSource>();
    if (auto* audio = page.GetWorld().GetSystem<engine::AudioSystem>())
        chime.SetClip(audio->LoadClip("praise"));
    moment.chime = chime;
    page.SetActive(false);
}
