/*
 * Shows pop-ups by name or by pointer and tracks the ones on screen. A name is looked up among the
 * retained pop-ups first, then among the templates, where a match is instantiated; both ways end
 * in the pointer overload of ShowPopUp, which darkens the backdrop, opens the pop-up and appends
 * it to openPopUps. Closing by name, from the front or all at once goes through the pop-up's own
 * Close, while ClosePopUp(PopUp*) only updates the list and the backdrop. References in the list
 * can turn empty, so code that dereferences them prunes or tests them first.
 */
#include "game/flow/PopUpController.hpp"

#include <algorithm>

#include "engine/core/log.hpp"
#include "engine/input/input.hpp"
#include "engine/platform/application.hpp"
#include "game/flow/FadePlane.hpp"
#include "game/flow/GameController.hpp"
#include "game/localization/LocalizationController.hpp"
#include "game/localization/Utf8Text.hpp"

namespace game {

namespace {
constexpr const char* kCloneSuffix = "(Clone)";

// Compares raw pointers, so a null p would match an empty reference; after Prune it can't.
bool Contains(const std::vector<engine::Ref<PopUp>>& list, const PopUp* p) {
    return std::any_of(list.begin(), list.end(), [p](const engine::Ref<PopUp>& r) { return r.get() == p; });
}
}  // namespace

// "ui/popups/Quit" has its last slash at index 9, so the name is "Quit". A path without a slash is
// its own name, and one that ends in a slash gives an empty name.
std::string PopUpController::TemplateName(const std::string& path) {
    size_t slash = path.find_last_of('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

void PopUpController::AfterInitInstance() {
    for (const engine::Ref<PopUp>& r : scenePopUps) {
        PopUp* p = r.get();
        if (!p) continue;
        const std::string& name = p->gameObject().name;
        // An entry whose reference has turned empty doesn't count as taken, so a new pop-up may
        // claim its name.
        if (scenePopUpsByName.count(name) && scenePopUpsByName[name]) {
            // Names are how pop-ups are found: a second one of the same name could never be reached.
            engine::Log::Error("two scene pop-ups are named \"" + name + "\"; the second is left out");
            continue;
        }
        p->PrepareScenePopUp();
        p->gameObject().SetActive(false);
        scenePopUpsByName[name] = p;
    }
}

void PopUpController::Prune() {
    openPopUps.erase(std::remove_if(openPopUps.begin(), openPopUps.end(), [](auto& r) { return !r; }),
                     openPopUps.end());
}

PopUp* PopUpController::ShowPopUp(const std::string& scenePopUpName, bool clearCallbacks) {
    PopUp* popUp = nullptr;
    if (auto it = scenePopUpsByName.find(scenePopUpName); it != scenePopUpsByName.end())
        popUp = it->second.get();
    // Also reached when a retained entry exists but its pop-up is gone; the template then supplies
    // a new one.
    if (!popUp) {
        for (const std::string& path : popUpTemplates) {
            if (TemplateName(path) != scenePopUpName) continue;
            engine::GameObject* copy = engine::Resources::Create(path, &transform());
            if (!copy) break;
            std::string& n = copy->name;
            // "Quit(Clone)" becomes "Quit". Without this the copy would be stored under a name
            // that no lookup asks for, and ClosePopUp by name would miss it.
            if (size_t at = n.find(kCloneSuffix); at != std::string::npos)
                n.erase(at, std::string(kCloneSuffix).size());
            popUp = copy->GetComponent<PopUp>();
            if (!popUp) {
                engine::Log::Error("the template \"" + path + "\" has no pop-up");
                // The copy is already in the scene under this controller, so it has to be
                // destroyed before giving up.
                engine::Destroy(copy);
                return nullptr;
            }
            // A retained pop-up is registered so that the next request reuses it; other templates
            // are instantiated anew on each request.
            if (popUp->isDontDelete) scenePopUpsByName[n] = popUp;
            break;
        }
    }
    if (!popUp) {
        engine::Log::Warning("no pop-up named \"" + scenePopUpName + "\"");
        return nullptr;
    }
    ShowPopUp(popUp);
    // Runs after the pop-up is shown. Callers that set their own content either pass false or call
    // SetContent after this returns.
    if (clearCallbacks) popUp->SetContent(nullptr, nullptr, nullptr, "");
    return popUp;
}

void PopUpController::ShowPopUp(PopUp* popUp) {
    if (!popUp) return;
    const std::string& name = popUp->gameObject().name;
    // The index operator adds an empty entry for an unknown name, which the assignment then fills.
    // A live pop-up already registered under the name is kept.
    if (popUp->IsDontDelete() && !scenePopUpsByName[name]) scenePopUpsByName[name] = popUp;
    if (!popUp->IsUseManualBlackBack())
        if (FadePlane* f = fadePanel.get()) f->FadeIn(nullptr);
    // Showing a pop-up that is already up doesn't open it again or change its place in the list,
    // though the backdrop request above is still made.
    if (!popUp->IsShowed()) {
        popUp->Open();
        Prune();
        // Keeps each pop-up in the list once, with the newest last, which is what CloseFrontPopUp
        // relies on.
        if (!Contains(openPopUps, popUp)) openPopUps.push_back(popUp);
    }
}

void PopUpController::ShowDefaultPopUp(PopUpCallBack pOnOkPress, PopUpCallBack pOnCancelPress,
                                       PopUpCallBack pOnClosePress, const std::string& contentStr) {
    if (PopUp* p = ShowPopUp(TemplateName(defaultPopUpTemplate), false))
        p->SetContent(std::move(pOnOkPress), std::move(pOnCancelPress), std::move(pOnClosePress), contentStr);
}

void PopUpController::ShowAppQuitPopUp() {
    PopUp* p = ShowPopUp(TemplateName(defaultPopUpTemplate), true);
    if (!p) return;
    LocalizationController* loc = LocalizationController::Instance();
    // Without a localization controller the key itself is shown, so the dialog still has a text.
    std::string text = loc ? loc->GetStr(kQuitConfirmKey) : std::string(kQuitConfirmKey);
    // The callback is kept by the pop-up and may run when this controller is gone; the reference
    // lets it check.
    engine::Ref<PopUpController> self(this);
    p->SetContent(
        [self] {
            if (self) self->AppQuit();
        },
        nullptr, nullptr, Utf8Text::ToUpper(text));
}

// Must run while the entry is still listed: the backdrop is faded out only if popUp is found
// there. A second call for the same pop-up thus finds nothing and leaves the backdrop alone.
void PopUpController::ClosePopUp(PopUp* popUp) {
    Prune();
    for (const engine::Ref<PopUp>& r : openPopUps) {
        if (!Contains(openPopUps, popUp)) break;
        if (!r->IsUseManualBlackBack()) {
            if (FadePlane* f = fadePanel.get()) f->FadeOut();
            // One fade-out is enough, however many listed pop-ups use the backdrop.
            break;
        }
    }
    openPopUps.erase(
        std::remove_if(openPopUps.begin(), openPopUps.end(), [popUp](auto& r) { return r.get() == popUp; }),
        openPopUps.end());
}

void PopUpController::ClosePopUp(const std::string& popUpName) {
    Prune();
    for (const engine::Ref<PopUp>& r : openPopUps)
        if (r->gameObject().name == popUpName) {
            r->Close();
            // Close may change openPopUps, so the loop must not continue after it. With several
            // pop-ups of one name, the oldest is closed.
            return;
        }
}

void PopUpController::CloseFrontPopUp() {
    Prune();
    if (!openPopUps.empty()) {
        // A copy of the reference, so that it stays usable if Close removes the entry from the
        // list.
        engine::Ref<PopUp> front = openPopUps.back();
        front->Close();
    }
    Prune();
    for (const engine::Ref<PopUp>& r : openPopUps)
        if (!r->IsShowed())
            engine::Log::Error("CloseFrontPopUp but there is openPopUps with IsShowed==false");
}

void PopUpController::CloseAll() {
    // Iterates over a copy because Close may erase from openPopUps. Each reference is tested
    // again, since closing one pop-up may take another with it.
    std::vector<engine::Ref<PopUp>> all = openPopUps;
    for (const engine::Ref<PopUp>& r : all)
        if (PopUp* p = r.get()) p->Close();
    openPopUps.clear();
}

void PopUpController::AppQuit() {
    CloseAll();
    if (GameController* gc = GameController::Instance())
        gc->QuitFromApp();
    else
        engine::Application::Quit();
}

// Counts live references instead of pruning, because the method is const.
int PopUpController::Opened() const {
    return static_cast<int>(
        std::count_if(openPopUps.begin(), openPopUps.end(), [](auto& r) { return bool(r); }));
}

bool PopUpController::IsFaded() const {
    FadePlane* f = fadePanel.get();
    return f && f->fadeState != 0;
}

void PopUpController::OnFrame() {
    if (!engine::Input::backKeyDown()) return;
    // One press does one thing: it closes the newest pop-up, or goes to the game controller when
    // none is open.
    if (Opened() == 0) {
        if (GameController* gc = GameController::Instance()) gc->OnBackBtnPress();
    } else {
        CloseFrontPopUp();
    }
}

}  // namespace game
