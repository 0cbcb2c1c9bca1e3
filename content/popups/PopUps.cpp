/*
 * Assembles the dialogs and connects them to the game classes that run them. BuildPopUpController
 * puts the backdrop, the options panel and the parental gate under one canvas and hands them to
 * the PopUpController, while the message dialog is only registered as a template and is known to
 * the controller by its path. Each builder adds the game component, creates the widgets and stores
 * those the component needs in its fields. Taps come back through callbacks that hold a Ref and do
 * nothing once the pop-up is gone. Creation order matters throughout, since later siblings draw
 * over earlier ones.
 */
#include "content/popups/PopUps.hpp"

#include <algorithm>
#include <array>
#include <iterator>

#include "content/art/MenuArt.hpp"
#include "content/art/PopUpArt.hpp"
#include "content/common/Build.hpp"
#include "content/tables/Languages.hpp"
#include "content/text/text_keys.hpp"
#include "engine/scene/resources.hpp"
#include "game/flow/FadePlane.hpp"
#include "game/flow/PopUpController.hpp"
#include "game/localization/LocalTextWrap.hpp"
#include "game/popups/DefaultPopUp.hpp"
#include "game/popups/OptionPopUp.hpp"
#include "game/popups/ParentProtectionPopUp.hpp"

namespace content {

using namespace engine;

namespace {

Color Panel() {
    return Color::FromHex("#fff8e7");
}
Color Ink() {
    return palette::Ink();
}

// A label whose text is a table key, shown in the language in use.
UiText* Label(const std::string& name, Transform* parent, const char* key, float size, const Placement& box,
              Color color = palette::Ink()) {
    // The key itself is stored as the text; LocalTextWrap is given no other copy of it, so a label
    // needs a valid table key here.
    UiText* t = Text(name, parent, key, size, color);
    Place(&t->gameObject(), box);
    t->gameObject().AddComponent<game::LocalTextWrap>();
    return t;
}

// Makes a button callback that plays the pop-up's click sound and then runs fn on it. The Ref is
// resolved at each tap, not when the callback is made, so a button may outlive its pop-up.
template <class P>
std::function<void()> Call(P* popUp, void (P::*fn)()) {
    Ref<P> ref(popUp);
    return [ref, fn] {
        if (P* p = ref.get()) {
            p->PlayClick();
            (p->*fn)();
        }
    };
}

// Gives go a panel picture drawn for w by h. The picture is stretched to the object's rectangle,
// so callers pass the same size as they give the object, or corners and borders would be
// distorted.
void AddPanel(GameObject* go, float w, float h) {
    auto* img = go->AddComponent<UiImage>();
    img->art = PanelArt(w, h, Panel());
    img->preserveAspect = false;
}

// The plain message dialog: a text, a check (OK) and a cross (cancel).
void BuildDefaultPopUp(GameObject& root) {
    FillParent(&root);
    auto* popUp = root.AddComponent<game::DefaultPopUp>();
    GameObject* panel = GameObject::Create("Panel", &root.transform());
    Place(panel, {.position = {0, 20}, .size = {1100, 620}});
    AddPanel(panel, 1100, 620);
    Transform* p = &panel->transform();
    // Made with Text rather than Label because the message is not a fixed table key: it starts
    // empty and is written through contentText.
    UiText* content = Text("Content", p, "", 66, Ink());
    Place(&content->gameObject(), {.position = {0, 110}, .size = {1000, 300}});
    popUp->contentText = content;
    // P is spelled out as the base class because the two arguments would otherwise suggest
    // different types, DefaultPopUp and PopUp, and the call would not compile.
    Button("OkButton", p, CheckButtonArt(), {.position = {-200, -170}, .size = {200, 200}},
           Call<game::PopUp>(popUp, &game::PopUp::OkBtnPress));
    Button("CancelButton", p, CrossButtonArt(), {.position = {200, -170}, .size = {200, 200}},
           Call<game::PopUp>(popUp, &game::PopUp::CancelBtnPress));
}

// The parental gate: the question on the left, the digits 1 to 9 on the right; a tap beside the panel
// closes it.
GameObject* BuildGate(Transform* parent) {
    GameObject* root = GameObject::Create("ParrentProtection", parent);
    FillParent(root);
    auto* gate = root->AddComponent<game::ParentProtectionPopUp>();
    Ref<game::ParentProtectionPopUp> ref(gate);

    // An invisible image over the whole screen gives the tap something to hit. It must be created
    // before the panel: the panel then lies above it and keeps taps on the dialog itself from
    // closing the gate.
    UiImage* backplate = Image("Backplate", &root->transform(), nullptr, Color::Clear());
    FillParent(&backplate->gameObject());
    backplate->gameObject().AddComponent<UiButton>()->onClick.AddListener([ref] {
        if (ref) ref->OnBackplatePress();
    });

    GameObject* panel = GameObject::Create("Panel", &root->transform());
    Place(panel, {.size = {1400, 760}});
    AddPanel(panel, 1400, 760);
    Transform* p = &panel->transform();
    Label("Title", p, text::kGateTitle, 64, {.position = {-330, 275}, .size = {640, 90}});
    // Room for two lines: a long hint wraps rather than shrinks.
    Label("Hint", p, text::kGateHint, 40, {.position = {-330, 175}, .size = {640, 100}},
          Color::FromHex("#52606d"));
    UiImage* questionBack = Image("QuestionBack", p, PlateArt(600, 250, Color::FromHex("#e3f4ff")));
    questionBack->preserveAspect = false;
    questionBack->raycastTarget = false;
    Place(&questionBack->gameObject(), {.position = {-330, -40}, .size = {600, 250}});
    // Left empty for the gate to fill through hintTextField; wrapping is off so that the question
    // stays on one line.
    UiText* question = Text("Question", p, "", 130, Ink());
    question->wrap = false;
    Place(&question->gameObject(), {.position = {-330, -40}, .size = {600, 250}});
    gate->hintTextField = question;

    GameObject* digits = GameObject::Create("Digits", p);
    Place(digits, {.position = {330, 0}, .size = {600, 600}});
    // The gate gets the parent of all nine digits, so it can treat the keypad as one object.
    gate->numberBord = digits;
    static const char* faces[9] = {"#ff8a3d", "#3a86ff", "#ffb703", "#2ec4b6", "#8e6cff",
                                   "#ff5a8a", "#34c759", "#ff5a5a", "#00a6fb"};
    for (int d = 1; d <= 9; ++d) {
        // Digits run left to right from the top row. For d = 6, row is 1 and col is 2, which puts
        // it at (195, 0); d = 1 lands at (-195, 195). The outer edges reach 195 + 89 = 284, inside
        // the 300 of the holder's half size.
        int row = (d - 1) / 3, col = (d - 1) % 3;
        UiButton* b = Button(
            "Digit_" + std::to_string(d), &digits->transform(), RoundFaceArt(Color::FromHex(faces[d - 1])),
            {.position = {(col - 1) * 195.0f, (1 - row) * 195.0f}, .size = {178, 178}}, [ref, d] {
                // One test covers both calls below; d is captured by value because the loop has
                // moved on by the time of a tap.
                if (!ref) return;
                ref->PlayClick();
                ref->PressNember(d);
            });
        UiText* t = Text("Label", &b->transform(), std::to_string(d), 100, Color::White());
        Rect(&t->gameObject(), {.anchorMin = {0, 0}, .anchorMax = {1, 1}, .anchoredPosition = {0, 6}});
    }
    return root;
}

// Where language button i sits in the options panel: four columns, rows 108 apart.
Vec2 LanguageSpot(int i) {
    // The column count follows from this array, so adding an x also changes where rows break. The
    // tightest pair, -85 and 95, is 180 apart and leaves 6 between plates 174 wide. Button 5 is in
    // column 1 of row 1, at (-85, -490).
    static constexpr float kColumnX[] = {-280, -85, 95, 280};
    constexpr int kColumns = static_cast<int>(std::size(kColumnX));
    return {kColumnX[i % kColumns], -382.0f - 108.0f * static_cast<float>(i / kColumns)};
}

// The settings panel, hung from the top of the screen. Its labels are direct children so that a
// language switch refreshes them; the panel grows downwards with the rows of languages.
GameObject* BuildOptions(Transform* parent, const std::string& privacyPolicyUrl) {
    // LanguageSpot gives a negative y, so subtracting it adds the depth of the last row, plus 100
    // below its centre. Eight languages end at -490 and keep the minimum of 690; twelve end at
    // -598 and give 698. The table needs at least one row, since the index is the count minus one.
    const float w = 1640, h = std::max(690.0f, 100.0f - LanguageSpot(kLanguageCount - 1).y);
    GameObject* root = GameObject::Create("OptionPopUp", parent);
    // With anchor and pivot both at the top centre, a larger h extends the panel downwards and its
    // top edge stays 30 below the screen's.
    Rect(root, {.anchorMin = {0.5f, 1},
                .anchorMax = {0.5f, 1},
                .pivot = {0.5f, 1},
                .anchoredPosition = {0, -30},
                .sizeDelta = {w, h}});
    AddPanel(root, w, h);
    auto* options = root->AddComponent<game::OptionPopUp>();
    options->privacyPolicyUrl = privacyPolicyUrl;
    options->onSprite = SwitchOnSprite();
    options->offSprite = SwitchOffSprite();
    Transform* t = &root->transform();
    // Children hang from the panel's top edge, so their y values stay right whatever height the
    // language rows require.
    const Vec2 top{0.5f, 1};

    Label("Title", t, text::kOptionsTitle, 60, {.anchor = top, .position = {0, -58}, .size = {800, 80}});
    // In the corner, clear of the right-hand switch labels below it.
    Button("CloseButton", t, CrossButtonArt(),
           {.anchor = top, .position = {w / 2 - 70, -65}, .size = {110, 110}},
           Call<game::OptionPopUp>(options, &game::OptionPopUp::OnOptionClose));

    // One row per switch: press is the method a tap calls, and field is the OptionPopUp member
    // that receives the switch's image.
    struct Switch {
        const char* name;
        const char* key;
        float x, y;
        void (game::OptionPopUp::*press)();
        Ref<UiImage> game::OptionPopUp::*field;
    };
    const Switch switches[] = {
        {"Music", text::kOptionsMusic, -590, -150, &game::OptionPopUp::OnMusicBtnPress,
         &game::OptionPopUp::musicBtn},
        {"Sound", text::kOptionsSound, -590, -345, &game::OptionPopUp::OnSoundBtnPress,
         &game::OptionPopUp::soundBtn},
        {"AutoPlay", text::kOptionsAutoPlay, 590, -150, &game::OptionPopUp::OnAutoPlayBtnPress,
         &game::OptionPopUp::autoPlayBtn},
        {"PauseLock", text::kOptionsPauseLock, 590, -345, &game::OptionPopUp::OnLockedBtnPress,
         &game::OptionPopUp::lockedPause},
    };
    for (const Switch& s : switches) {
        Label(std::string(s.name) + "Label", t, s.key, 42,
              {.anchor = top, .position = {s.x, s.y}, .size = {420, 60}});
        // No art is passed, because the picture is a sprite that has to change between on and off.
        UiButton* b = Button(std::string(s.name) + "Button", t, nullptr,
                             {.anchor = top, .position = {s.x, s.y - 90}, .size = {200, 120}},
                             Call<game::OptionPopUp>(options, s.press));
        auto* img = b->gameObject().GetComponent<UiImage>();
        // Every switch is built with the on picture, without consulting the setting; the field
        // stored below gives OptionPopUp access to change it.
        img->sprite = options->onSprite;
        img->preserveAspect = true;
        options->*s.field = img;
    }

    UiImage* privacy = Image("PrivacyButton", t, PlateArt(440, 110, Color::FromHex("#3a86ff")));
    privacy->preserveAspect = false;
    Place(&privacy->gameObject(), {.anchor = top, .position = {-590, -585}, .size = {440, 112}});
    privacy->gameObject().AddComponent<UiButton>()->onClick.AddListener(
        Call<game::OptionPopUp>(options, &game::OptionPopUp::OnPrivacyPolicy));
    Label("PrivacyLabel", t, text::kOptionsPrivacy, 34,
          {.anchor = top, .position = {-590, -585}, .size = {420, 100}}, Color::White());

    // Back-arrow styles at the highlight's three places.
    Label("ArrowLabel", t, text::kOptionsArrow, 36,
          {.anchor = top, .position = {0, -126}, .size = {560, 50}});
    // Created before the arrow buttons so that it lies under them. At 152 against 124 it shows as
    // a rim 14 wide around the chosen arrow.
    UiImage* arrowPick = Image("ArrowPick", t, PlateArt(150, 150, palette::Sun()));
    arrowPick->preserveAspect = false;
    arrowPick->raycastTarget = false;
    options->arrowPickBack =
        Place(&arrowPick->gameObject(), {.anchor = top, .position = {0, -240}, .size = {152, 152}});
    Ref<game::OptionPopUp> ref(options);
    // The styles sit at x = -188, 0 and 188. The highlight is built at the middle one, style 1,
    // and its rectangle is kept in arrowPickBack so that it can be moved.
    for (int s = 0; s < 3; ++s)
        Button("Arrow_" + std::to_string(s), t, BackArrowArt(s),
               {.anchor = top, .position = {-188.0f + 188.0f * s, -240}, .size = {124, 124}}, [ref, s] {
                   if (!ref) return;
                   ref->PlayClick();
                   ref->PickArrowPress(s);
               });

    // Languages, each by its own name, laid out from the language table four to a row: the highlight
    // first (under the buttons), then each button with its name on top.
    UiImage* langPick = Image("LanguagePick", t, PlateArt(192, 120, palette::Sun()));
    langPick->preserveAspect = false;
    langPick->raycastTarget = false;
    // Starts at the first language of the table, whichever one is in use; the stored rectangle
    // lets the pop-up move it.
    options->arrowPickBack2 =
        Place(&langPick->gameObject(), {.anchor = top, .position = LanguageSpot(0), .size = {192, 120}});
    for (int i = 0; i < kLanguageCount; ++i) {
        const LanguageRow& language = kLanguages[i];
        // This name ties a language together: the tap passes it to PickArrowPress2, and
        // languageButtons keeps it beside the button's rectangle. It is a copy, so the callback
        // owns its text.
        const std::string name = language.name;
        UiImage* plate = Image("Lang_" + name, t, PlateArt(174, 106, Color::FromHex("#dff1ff")));
        plate->preserveAspect = false;
        UiRect* spot =
            Place(&plate->gameObject(), {.anchor = top, .position = LanguageSpot(i), .size = {174, 106}});
        plate->gameObject().AddComponent<UiButton>()->onClick.AddListener([ref, name] {
            if (!ref) return;
            ref->PlayClick();
            ref->PickArrowPress2(name);
        });
        options->languageButtons.push_back({name, language.systemName, spot});
        Label("LangLabel_" + name, t, language.key, 24,
              {.anchor = top, .position = LanguageSpot(i), .size = {170, 80}})
            ->wrap = false;
    }
    return root;
}

}  // namespace

void RegisterPopUpTemplates() {
    Resources::RegisterTemplate(kDefaultPopUpTemplate, BuildDefaultPopUp);
}

void BuildPopUpController(GameObject& go, const std::string& privacyPolicyUrl) {
    // The canvas and the backdrop come first, the dialogs after them; otherwise the veil would
    // cover the dialogs.
    AddCanvas(go, 500);
    auto* controller = go.AddComponent<game::PopUpController>();

    // The shared backdrop: a dark veil that also keeps taps from the menus behind it.
    GameObject* backdrop = GameObject::Create("Backdrop", &go.transform());
    FillParent(backdrop);
    auto* veil = backdrop->AddComponent<UiImage>();
    Color dark = Color::FromHex("#0b1d33");
    // Starts fully transparent but in the fade's own colour, so only the opacity differs from the
    // darkened state.
    veil->color = {dark.r, dark.g, dark.b, 0};
    auto* fade = backdrop->AddComponent<game::FadePlane>();
    fade->fadeColor = dark;
    fade->fadeAlphaFactor = 0.6f;
    fade->fadeDuration = 0.25f;
    // Dialogs open over it at once: a blocking fade-in would take the dispatcher away from them.
    fade->isEventSystemBlocking = false;
    // Even with zero opacity the veil would stop taps, so it has to be inactive while no dialog is
    // open.
    backdrop->SetActive(false);
    controller->fadePanel = fade;

    controller->popUpTemplates = {kDefaultPopUpTemplate};
    controller->defaultPopUpTemplate = kDefaultPopUpTemplate;
    // The gate is created after the options panel and so draws over it when both are showing.
    GameObject* options = BuildOptions(&go.transform(), privacyPolicyUrl);
    GameObject* gate = BuildGate(&go.transform());
    // Fetched by the base class, so one list can hold pop-ups of different types.
    controller->scenePopUps = {options->GetComponent<game::PopUp>(), gate->GetComponent<game::PopUp>()};
}

}  // namespace content
