/*
 * Opens the message box and reports its answer. The static entry points all lead to Open, which
 * shows a layer under the POPUP key and then fills it through ShowPopup. The buttons wired in
 * StartLayer later close the box and call ResultAction, the one piece of state that links a
 * request to its answer. HideLayer switches the buttons off again, so that the next request starts
 * from none.
 */
#include "game/ui/ui_canvas_popup.h"

#include "engine/core/object.h"
#include "game/ui/ui_canvas_controller.h"

namespace parabola {

void UICanvasPopup::Open(bool duplicateCheck, const std::string& title, const std::string& content,
                         const std::string& ok, const std::string& second, Action action,
                         bool isClose) {
    UICanvasController* m = UICanvasController::Instance();
    if (!m) return;
    // Only the message text is compared, and only with the first popup GetLayer finds. A second
    // request with the same text is dropped even if its title or action differs, and its action is
    // never called.
    if (duplicateCheck)
        if (auto* shown = m->GetLayer<UICanvasPopup>();
            shown && shown->txtInfo && shown->txtInfo->text == content)
            return;
    if (auto* p = dynamic_cast<UICanvasPopup*>(m->ShowLayer(UICanvasKey::POPUP)))
        p->ShowPopup(title, content, ok, second, std::move(action), isClose);
}

void UICanvasPopup::OpenPopup(const std::string& title, const std::string& content, bool isClose) {
    Open(true, title, content, "", "", nullptr, isClose);
}
void UICanvasPopup::OpenPopup(const std::string& title, const std::string& content, Action action,
                              bool isClose) {
    Open(true, title, content, "OK", "", std::move(action), isClose);
}
void UICanvasPopup::OpenPopup(const std::string& title, const std::string& content,
                              const std::string& strBtOk, const std::string& strBtCancel,
                              Action action, bool isClose) {
    Open(true, title, content, strBtOk, strBtCancel, std::move(action), isClose);
}
void UICanvasPopup::OpenPopupTop(const std::string& title, const std::string& content) {
    // The one entry that skips the duplicate check, so the same text can be requested again while
    // it is showing.
    Open(false, title, content, "", "", nullptr, true);
}
void UICanvasPopup::OpenPopupTop(const std::string& title, const std::string& content,
                                 Action action, bool isClose) {
    Open(true, title, content, "OK", "", std::move(action), isClose);
}
void UICanvasPopup::OpenPopupTop(const std::string& title, const std::string& content,
                                 const std::string& strBtOk, const std::string& strBtCancel,
                                 Action action, bool isClose) {
    Open(true, title, content, strBtOk, strBtCancel, std::move(action), isClose);
}

void UICanvasPopup::ShowPopup(const std::string& title, const std::string& strInfo,
                              const std::string& strBtOK, const std::string& strBtClose,
                              Action action, bool isClose) {
    // Replaced even by an empty action, so a reused box cannot answer to its previous caller.
    ResultAction = std::move(action);
    if (txtInfo) txtInfo->text = strInfo;
    if (txtTitle) txtTitle->text = title;
    // Labels decide which buttons show: "OK" with "" gives the group and btOk without
    // btActionCancel; two empty labels hide the whole group.
    bool anyButton = !strBtOK.empty() || !strBtClose.empty();
    if (gButtonGroup) gButtonGroup->SetActive(anyButton);
    if (anyButton) {
        if (btOk) btOk->gameObject()->SetActive(!strBtOK.empty());
        if (txtBtOk && !strBtOK.empty()) txtBtOk->text = strBtOK;
        if (btActionCancel) btActionCancel->gameObject()->SetActive(!strBtClose.empty());
        if (txtBtCancel && !strBtClose.empty()) txtBtCancel->text = strBtClose;
    }
    if (btCancel) btCancel->gameObject()->SetActive(isClose);
}

void UICanvasPopup::Finish(bool result) {
    // The box closes before the action runs, so a popup opened by the action is not the one closed
    // here.
    Action act = ResultAction;  // Close may clear or replace it
    Close();
    if (act) act(result);
}

void UICanvasPopup::StartLayer() {
    AbsUICanvas::StartLayer();
    // The listeners read ResultAction when pressed, not now, so one wiring serves every later
    // request shown in this box.
    if (btOk) btOk->AddListener([this] { Finish(true); });
    if (btActionCancel) btActionCancel->AddListener([this] { Finish(false); });
    if (btCancel)
        btCancel->AddListener([this] {
            // Read before Close, because HideLayer switches these buttons off. With a second
            // action on offer, the corner close counts as no answer and calls nothing; with "OK"
            // alone it reports false.
            bool secondShown = btActionCancel && btActionCancel->gameObject()->activeSelf() &&
                               (!gButtonGroup || gButtonGroup->activeSelf());
            Action act = ResultAction;
            Close();
            if (act && !secondShown) act(false);
        });
}

void UICanvasPopup::ShowLayer() {
    AbsUICanvas::ShowLayer();
    // Keep the box readable in either orientation.
    if (auto* m = UICanvasController::Instance()) UpdateLayoutUI(m->screenRatio, m->isLandscape);
}

void UICanvasPopup::HideLayer() {
    AbsUICanvas::HideLayer();
    if (gButtonGroup) gButtonGroup->SetActive(false);
    // ShowPopup leaves the two group buttons untouched when it gets no labels, so they must not
    // stay on from the last use.
    for (engine::Button* b : {btOk, btActionCancel, btCancel})
        if (b) b->gameObject()->SetActive(false);
}

}  // namespace parabola
