#pragma once
// The level editor's screen: the board being edited, the palette of level
// codes, the panel of the level's fields, the buttons (test, prove, save,
// undo, redo, back), the message line and the proof's bar and result. It
// draws the session it is given and hands it every click and key; what
// leaves the screen (a test play, another level, back) goes through hooks
// its builder fills.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/scene/Layer.h"

class EditorSession;

enum class EditorCommand {
    Test,
    Prove,
    Save,
    Undo,
    Redo,
    Back,
    NextTool,
    PreviousTool,
    Eraser,
    NextField,
    PreviousField,
    RaiseField,
    LowerField,
    NextLevel,
    PreviousLevel,
};

class EditorLayer : public gb::Layer {
  public:
    struct Hooks {
        std::function<void()> testPlay;
        std::function<void(int number)> openLevel;
        std::function<void()> leave;
    };

    // The scene shares the session with its builder: a switch to another
    // level or back to the map replaces the builder's while this screen still
    // runs its last frame.
    static EditorLayer* create(std::shared_ptr<EditorSession> session, Hooks hooks);
    bool init(std::shared_ptr<EditorSession> session, Hooks hooks);

    // The art is loaded on entering: a level scene left behind lets its sheets
    // go as it exits, after this screen was built.
    void onEnter() override;
    void update(float dt) override;
    bool onTouchBegan(gb::Touch* touch) override;
    void onTouchMoved(gb::Touch* touch) override;
    void onTouchEnded(gb::Touch* touch) override;
    void onTouchCancelled(gb::Touch* touch) override;
    // The right button erases, clicked or dragged.
    bool takesSecondaryButton() const override { return true; }
    void onBackKey() override;
    // The editor's shortcuts (engine/input/Keys.h): Test, Prove, Save, Undo,
    // Redo, Edit (the eraser), Erase (the cell last pointed at), Left and
    // Right (the tool), Up and Down (the field), Raise and Lower (its value),
    // NextColour, the lantern keys 1 to 4 and 5 (those colours).
    bool onGameKey(gb::Key key, gb::KeyPhase phase) override;
    std::string getDescription() const override { return "EditorLayer"; }

    // A tool by its shortcut or its button; false when it left the screen.
    bool run(EditorCommand command);
    // The colour the coloured palette entries take (1 to 7).
    void chooseColour(int colour);
    // Erases the cell under the point (design points of the screen).
    void eraseAt(gb::Vec2 point);

  private:
    struct Spot {
        gb::Rect area;
        std::function<void()> action;
    };

    void rebuild();
    void buildButtons(float top);
    void buildBoard(gb::Rect area);
    void buildPanel(gb::Rect area);
    void buildProof(gb::Rect area);
    void buildPalette(gb::Rect area);
    // The board cell under a screen point; false off the board.
    bool cellAt(gb::Vec2 point, int& row, int& column) const;
    void paintAt(gb::Vec2 point);

    std::shared_ptr<EditorSession> m_session;
    bool m_left = false;
    Hooks m_hooks;
    gb::Node* m_content = nullptr;
    std::vector<Spot> m_spots;
    gb::Node* m_board = nullptr;
    float m_boardScale = 1.f;
    gb::Vec2 m_boardOrigin;
    bool m_painting = false;
    bool m_erasing = false;
    // Where the pointer last was, for the Erase key.
    gb::Vec2 m_pointer;
    bool m_pointed = false;
    int m_shownDone = -1;
    bool m_shownProving = false;
};
