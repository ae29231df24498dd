/*
 * Turns instruction blocks into templates that build their UI objects on demand.
 * InstructionBlockTemplates walks the list and numbers the steps; InstructionBlockTemplate then
 * wraps a block, its number and its picture in a function that calls the builder for the block's
 * kind. The builders share small helpers for columns, cards and localized labels, and leave text
 * heights to the layout groups, so a block can grow with its text. The templates hold copies of
 * their blocks, so the list they came from need not outlive them.
 */
#include "pages/views/InstructionBlockViews.h"

#include <string>

#include "data/PackagedSprite.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutOverride.h"
#include "engine/ui/SpriteFactory.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFactory.h"
#include "engine/ui/VerticalLayoutGroup.h"
#include "prefs/language/TextLocalization.h"

namespace catalogue {
namespace {

using engine::Color;
using engine::GameObject;

// The width the blocks get on the design screen: the screen less the list's margins.
constexpr float BlockWidth = 1000.0f;
constexpr float CardRadius = 32.0f;
constexpr float CardPadding = 36.0f;
// The card's padding is taken off both sides: 1000 - 2 * 36 = 928. The height below follows from
// it and keeps the pictures' proportions: 928 * 600 / 960 = 580.
constexpr float PictureWidth = BlockWidth - 2.0f * CardPadding;
// The step pictures are 960 x 600.
constexpr float PictureHeight = PictureWidth * 600.0f / 960.0f;
constexpr float BadgeSize = 72.0f;
constexpr Color BodyText = Color::FromRgb(0x4A5160);
constexpr Color NoteFill = Color::FromRgb(0xFFF4DA);
constexpr Color NoteAccent = Color::FromRgb(0xF2A516);
constexpr Color NoteText = Color::FromRgb(0x5B4716);

// Stacks the object's children from top to bottom. Forced expansion is off so that spare height is
// not shared out among them, which would pull the texts apart.
engine::VerticalLayoutGroup& Column(GameObject& object, engine::LayoutGroup::Padding padding,
                                    float spacing) {
    auto* column = object.AddComponent<engine::VerticalLayoutGroup>();
    column->SetPadding(padding);
    column->SetSpacing(spacing);
    column->SetChildForceExpandHeight(false);
    return *column;
}

// Makes a wrapping, top-left aligned label that carries its translations. The first entry serves
// as the initial text, and an empty list gives an empty label instead of reading a missing first
// element.
engine::Text& Label(engine::UiFactory& ui, GameObject& parent, const std::string& name,
                    const std::vector<LocalizedString>& texts, float size, Color color,
                    engine::FontWeight weight = engine::FontWeight::Regular) {
    engine::Text& label = ui.Label(parent, name, texts.empty() ? "" : texts.front().Item, size,
                                   color, engine::TextAnchor::UpperLeft, weight);
    label.SetWordWrap(true);
    label.SetLineSpacing(1.15f);
    label.Object().AddComponent<TextLocalization>()->OnAwakeLocalizedTexts = texts;
    return label;
}

// Gives the root itself the card's background, so the card takes whatever size the layout gives
// the root. The sprite is drawn sliced, which keeps the corners at their radius while the middle
// stretches.
engine::Image& Card(GameObject& root, Color fill) {
    engine::Image& card = *root.AddComponent<engine::Image>();
    card.SetColor(fill);
    card.SetSprite(engine::SpriteFactory::RoundedRect(static_cast<int>(CardRadius)));
    card.SetType(engine::ImageType::Sliced);
    card.SetRaycastTarget(false);
    return card;
}

// The chip's own layout group pads the label by 28 at the sides and 10 above and below, so the
// chip's width follows the tag's length. Tags are shown as they are, without translations.
void AddTag(engine::UiFactory& ui, GameObject& row, const std::string& tag) {
    engine::Image& chip = ui.Panel(row, "Tag", ui.Theme().primary.WithAlpha(0.12f), 28.0f);
    chip.SetRaycastTarget(false);
    auto* fit = chip.Object().AddComponent<engine::HorizontalLayoutGroup>();
    fit->SetPadding({28.0f, 28.0f, 10.0f, 10.0f});
    fit->SetChildForceExpandWidth(false);
    fit->SetChildForceExpandHeight(false);
    engine::Text& label = ui.Label(chip.Object(), "Text", tag, 32.0f, ui.Theme().primary,
                                   engine::TextAnchor::MiddleCenter, engine::FontWeight::Bold);
    label.SetWordWrap(false);
}

GameObject& Heading(engine::Scene& scene, GameObject* parent, const InstructionBlock& block) {
    engine::UiFactory ui(scene);
    GameObject& root = scene.CreateObject("Heading", parent);
    Column(root, {8.0f, 8.0f, 16.0f, 8.0f}, 20.0f);
    // The row is left out when there are no tags; an empty one would still add the column's
    // spacing of 20 above the title.
    if (!block.tags.empty()) {
        GameObject& tags = ui.Object(root, "Tags");
        auto* row = tags.AddComponent<engine::HorizontalLayoutGroup>();
        row->SetSpacing(16.0f);
        row->SetChildForceExpandWidth(false);
        row->SetChildForceExpandHeight(false);
        row->SetChildAlignment(engine::TextAnchor::MiddleLeft);
        for (const std::string& tag : block.tags) {
            AddTag(ui, tags, tag);
        }
    }
    Label(ui, root, "Title", block.title, 64.0f, ui.Theme().text, engine::FontWeight::Bold);
    Label(ui, root, "Text", block.text, 40.0f, ui.Theme().mutedText);
    return root;
}

// Builds a card with three parts from top to bottom: a row with the number badge and title, the
// text, and the picture. The sprite comes from the template's shared picture, so building the card
// again does not need a new PackagedSprite.
GameObject& Step(engine::Scene& scene, GameObject* parent, const InstructionBlock& block,
                 int stepNumber, const PackagedSprite& picture) {
    engine::UiFactory ui(scene);
    GameObject& root = scene.CreateObject("Step", parent);
    Card(root, ui.Theme().surface);
    Column(root, {CardPadding, CardPadding, CardPadding, CardPadding}, 24.0f);

    GameObject& titleRow = ui.Object(root, "TitleRow");
    auto* row = titleRow.AddComponent<engine::HorizontalLayoutGroup>();
    row->SetSpacing(24.0f);
    row->SetChildForceExpandWidth(false);
    row->SetChildForceExpandHeight(false);
    row->SetChildAlignment(engine::TextAnchor::MiddleLeft);
    engine::Image& badge = ui.Panel(titleRow, "Number", ui.Theme().primary);
    badge.SetSprite(engine::SpriteFactory::Circle(static_cast<int>(BadgeSize)));
    badge.SetRaycastTarget(false);
    // The minimum equals the preferred width, so a long title cannot squeeze the circle into an
    // oval.
    auto* badgeSize = badge.Object().AddComponent<engine::LayoutOverride>();
    badgeSize->SetMinWidth(BadgeSize);
    badgeSize->SetPreferredWidth(BadgeSize);
    badgeSize->SetPreferredHeight(BadgeSize);
    engine::Text& number =
        ui.Label(badge.Object(), "Text", std::to_string(stepNumber), 38.0f, ui.Theme().onPrimary,
                 engine::TextAnchor::MiddleCenter, engine::FontWeight::Bold);
    engine::Stretch(number.Transform());
    engine::Text& title =
        Label(ui, titleRow, "Title", block.title, 46.0f, ui.Theme().text, engine::FontWeight::Bold);
    // The title takes the width left beside the badge: 928 - 72 - 24 = 832. A minimum of zero lets
    // it shrink and wrap on a narrower card instead of pushing the row past its edge.
    auto* titleSize = title.Object().AddComponent<engine::LayoutOverride>();
    titleSize->SetFlexibleWidth(1.0f);
    titleSize->SetMinWidth(0.0f);
    titleSize->SetPreferredWidth(PictureWidth - BadgeSize - 24.0f);

    Label(ui, root, "Text", block.text, 40.0f, BodyText);

    engine::Image& shown = ui.Panel(root, "Picture", Color::White());
    shown.SetSprite(picture.Get());
    shown.SetRaycastTarget(false);
    // The layout size is set here by hand so that it does not depend on the sprite's own pixel
    // size.
    auto* pictureSize = shown.Object().AddComponent<engine::LayoutOverride>();
    pictureSize->SetPreferredWidth(PictureWidth);
    pictureSize->SetPreferredHeight(PictureHeight);
    return root;
}

// Puts the icon and a column of texts side by side on a tinted card. Unlike a step, the root holds
// the row directly, since nothing stands below it.
GameObject& Note(engine::Scene& scene, GameObject* parent, const InstructionBlock& block) {
    engine::UiFactory ui(scene);
    GameObject& root = scene.CreateObject("Note", parent);
    Card(root, NoteFill);
    auto* row = root.AddComponent<engine::HorizontalLayoutGroup>();
    row->SetPadding({CardPadding, CardPadding, CardPadding, CardPadding});
    row->SetSpacing(28.0f);
    row->SetChildForceExpandWidth(false);
    row->SetChildForceExpandHeight(false);

    engine::Image& icon = ui.Panel(root, "Icon", NoteAccent);
    icon.SetSprite(engine::SpriteFactory::Circle(static_cast<int>(BadgeSize)));
    icon.SetRaycastTarget(false);
    auto* iconSize = icon.Object().AddComponent<engine::LayoutOverride>();
    iconSize->SetMinWidth(BadgeSize);
    iconSize->SetPreferredWidth(BadgeSize);
    iconSize->SetPreferredHeight(BadgeSize);
    engine::Text& mark = ui.Label(icon.Object(), "Text", "i", 44.0f, Color::White(),
                                  engine::TextAnchor::MiddleCenter, engine::FontWeight::Bold);
    engine::Stretch(mark.Transform());

    GameObject& texts = ui.Object(root, "Texts");
    Column(texts, {}, 8.0f);
    // Same sizing as a step's title, with this row's wider gap: 1000 - 72 - 72 - 28 = 828.
    auto* textsSize = texts.AddComponent<engine::LayoutOverride>();
    textsSize->SetFlexibleWidth(1.0f);
    textsSize->SetMinWidth(0.0f);
    textsSize->SetPreferredWidth(BlockWidth - 2.0f * CardPadding - BadgeSize - 28.0f);
    // A note may come without a title; skipping the label avoids an empty line and the column's
    // spacing above the text.
    if (!block.title.empty()) {
        Label(ui, texts, "Title", block.title, 42.0f, NoteText, engine::FontWeight::Bold);
    }
    Label(ui, texts, "Text", block.text, 38.0f, NoteText);
    return root;
}

}  // namespace

// The number matters for steps alone, as the other two builders do not receive it. Likewise the
// block's picture is used just for steps, and other kinds carry an empty PackagedSprite.
engine::ObjectTemplate InstructionBlockTemplate(const InstructionBlock& block, int stepNumber) {
    // Shared by every block built from this template, so the picture is decoded once.
    const PackagedSprite picture =
        block.kind == InstructionBlockKind::Step ? PackagedSprite(block.picture) : PackagedSprite();
    // Everything is captured by value because the template may run long after the caller's block
    // is gone.
    return [block, stepNumber, picture](engine::Scene& scene, GameObject* parent) -> GameObject& {
        switch (block.kind) {
            case InstructionBlockKind::Heading:
                return Heading(scene, parent, block);
            case InstructionBlockKind::Step:
                return Step(scene, parent, block, stepNumber, picture);
            case InstructionBlockKind::Note:
                // Notes leave the switch and reach the last return, which also gives the function
                // a result for a value outside the listed kinds.
                break;
        }
        return Note(scene, parent, block);
    };
}

std::vector<engine::ObjectTemplate> InstructionBlockTemplates(
    const std::vector<InstructionBlock>& blocks) {
    std::vector<engine::ObjectTemplate> templates;
    int steps = 0;
    for (const InstructionBlock& block : blocks) {
        if (block.kind == InstructionBlockKind::Step) {
            // Counted before the template is made, so the first step gets 1. For heading, step,
            // note, step the numbers passed are 0, 1, 1, 2, of which the cards show 1 and 2.
            ++steps;
        }
        templates.push_back(InstructionBlockTemplate(block, steps));
    }
    return templates;
}

}  // namespace catalogue
