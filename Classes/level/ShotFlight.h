#pragma once
// The shots of a turn from the cannon to their end: the ones in flight, the
// ones that touched something and wait for their cell, how many are still
// unresolved, and the moment the whole turn is resolved. The level fires the
// shots and turns a landing into bursts; this owns the shots meanwhile.
#include <functional>
#include <list>
#include <vector>

#include "engine/base/Types.h"

class Board;
class b2Body;
class bubble;

struct ShotFlightHooks {
    // Whether a point lies on the visible screen.
    std::function<bool(gb::Vec2)> withinScreen;
    // What the board's cells hang from.
    std::function<b2Body*()> holdingBody;
    // A shot took the cell at `key`: the level matches it, adding what is to
    // burst at the end of the turn to `turnKeys`.
    std::function<void(bubble* shot, int key, std::vector<int>& turnKeys)> landedAt;
    // A super bubble whose passes burst left the screen: the combo grows.
    std::function<void()> comboGrows;
    // A whirlwind's side shot, headed along `aim` turned by `radians`.
    std::function<bubble*(gb::Vec2 aim, float radians)> sideShot;
};

class ShotFlight {
  public:
    void connectHooks(Board* board, ShotFlightHooks hooks);

    // Fires `shot` from `gun` towards `target` and begins its turn: one shot,
    // or three for a whirlwind.
    void fireTurn(bubble* shot, gb::Vec2 gun, gb::Vec2 target);
    // A new turn of one shot, or three for a whirlwind.
    void beginTurn(bool superShot, bool tripleShot);
    // Sends a shot off along its direction; from here the flight owns it.
    void sendOff(bubble* shot);
    // Lists a shot as flying without pushing it (its body already moves).
    void track(bubble* shot);
    // Forgets a shot, flying or landed, without deleting it.
    void untrack(bubble* shot);
    // Every shot of the turn is on its way; `reloaded` when the cannon was
    // loaded at once.
    void markShooting(bool reloaded);
    void closeTurn();
    // Puts a turn in a given state, as a test stages one.
    void restoreTurn(int shotsLeft, bool shooting, bool comboKept, std::vector<int> turnKeys);

    // A flying shot met `other`: unless `other` lets it through, it stops and
    // waits for its cell. False when it flies on.
    bool stopShot(bubble* shot, bubble* other);
    // Puts a landed shot into the free cell it snaps to, held from `ceiling`;
    // its key, or -1 when the board has none.
    int takeCell(bubble* shot, b2Body* ceiling);
    // Moves a shot to the ones waiting for their cell.
    void moveToLanded(bubble* shot);
    // The key of the board bubble a shot passes through, marked to burst, or -1.
    int crossedKey(bubble* boardBubble, const bubble* shot) const;

    // One frame: shots that touched a cell with no body stop, shots off the
    // screen are dropped, landed shots take their cells. True once, when the
    // last shot of the turn is resolved; the turn's keys then go to `turnKeys`.
    bool resolveFrame(std::vector<int>& turnKeys);

    // The combo after a turn that burst `bursts` keys: a lone burst breaks it,
    // and a turn with none keeps it only if a super bubble's passes kept it.
    static int nextCombo(int combo, size_t bursts, bool kept);
    // Bursts a bubble where it stands; its animation removes the sprite.
    static void burstWhereItIs(bubble& b);

    // A super bubble's pass burst something: its bursts fix the turn score,
    // and if it leaves the screen after, the combo grows.
    void markSuperPass() { m_superPending = true; }
    bool superPassPending() const { return m_superPending; }
    // Whether this super bubble's first pass still has its pop to play.
    bool takeSuperPop();
    // Whether this is the first whirlwind of the turn to burst.
    bool firstWhirlwind();

    // Drops the shots still flying, and the whirlwind count, for a new level.
    void clearForLevel();
    // Drops every shot, flying or landed.
    void discardAll();

    const std::list<bubble*>& inFlight() const { return m_flying; }
    const std::list<bubble*>& waitingToLand() const { return m_landed; }
    int shotsLeft() const { return m_shotsLeft; }
    bool turnUnderway() const { return m_shooting; }
    bool turnEndScheduled() const { return m_turnEndScheduled; }
    bool reloadedOnShoot() const { return m_reloadedOnShoot; }
    bool tripleShot() const { return m_tripleShot; }
    bool isSuperShot() const { return m_superShot; }
    bool comboKept() const { return m_comboKept; }
    int whirlwindsBurst() const { return m_windCount; }
    int firedThisLevel() const { return m_shotsFired; }

  private:
    void stopAtBodilessCells();
    void dropShotsOffScreen();
    void placeLandedShots();

    Board* m_board = nullptr;
    ShotFlightHooks m_hooks;
    // Owned: a shot moves from one list to the other inside a contact, and
    // into a cell when it lands.
    std::list<bubble*> m_flying;
    std::list<bubble*> m_landed;
    std::vector<int> m_turnKeys;
    int m_shotsLeft = 0;
    bool m_shooting = false;
    bool m_turnEndScheduled = false;
    bool m_superShot = false;
    bool m_superPopPlayed = false;
    bool m_superPending = false;
    bool m_comboKept = false;
    bool m_reloadedOnShoot = false;
    bool m_tripleShot = false;
    int m_windCount = 0;
    int m_shotsFired = 0;
};
