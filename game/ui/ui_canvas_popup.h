// The one message box: a title, a message, a confirm button, an optional second action and a
// corner close. Shown through the layer manager under the POPUP key.
#pragma once

#include <functional>
#include <string>

#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "game/ui/abs_ui_canvas.h"

namespace parabola {

class UICanvasPopup : public AbsUICanvas {
  public:
    using Action = std::function<void(bool)>;

    // The widgets may be null: each use checks first, and a box without one simply lacks that
    // part.
    engine::Text* txtInfo = nullptr;
    engine::Text* txtTitle = nullptr;
    engine::Text* txtBtOk = nullptr;
    engine::Text* txtBtCancel = nullptr;
    engine::Button* btOk = nullptr;
    // The second action: closes the box and answers false.
    engine::Button* btActionCancel = nullptr;
    // The corner close: shown only on request, and it answers false only while the second action
    // is not showing.
    engine::Button* btCancel = nullptr;
    engine::Object* gButtonGroup = nullptr;
    // Gets true from the confirm button and false from a refusal; may be empty.
    Action ResultAction;

    // No labels, so no action buttons; with isClose false the box offers no button at all and has
    // to be closed from code.
    static void OpenPopup(const std::string& title, const std::string& content, bool isClose);
    static void OpenPopup(const std::string& title, const std::string& content, Action action,
                          bool isClose);
    // An empty label hides its button.
    static void OpenPopup(const std::string& title, const std::string& content,
                          const std::string& strBtOk, const std::string& strBtCancel, Action action,
                          bool isClose);
    static void OpenPopupTop(const std::string& title, const std::string& content);
    static void OpenPopupTop(const std::string& title, const std::string& content, Action action,
                             bool isClose);
    static void OpenPopupTop(const std::string& title, const std::string& content,
                             const std::string& strBtOk, const std::string& strBtCancel,
                             Action action, bool isClose);

    // Fills a box that is already shown; calling it again replaces the texts and the pending
    // action.
    void ShowPopup(const std::string& title, const std::string& strInfo, const std::string& strBtOK,
                   const std::string& strBtClose, Action action, bool isClose);

    void StartLayer() override;
    void ShowLayer() override;
    void HideLayer() override;

  private:
    // The shared path behind the static calls; it does nothing when there is no layer manager.
    static void Open(bool duplicateCheck, const std::string& title, const std::string& content,
                     const std::string& ok, const std::string& second, Action action, bool isClose);
    // Closes the box, then passes the result on.
    void Finish(bool result);
};

}  // namespace parabola
