// The aim line names the cell a shot fills: on small boards with grazes,
// walls and narrow gaps, random aims are fired through the real flight and
// the landing cell is compared with the cell the line's last dot names.
#include <algorithm>
#include <cstdio>
#include <random>

#include "LevelFixture.h"
#include "engine/sprites/Sprite.h"

namespace {

struct Tally {
    int agreed = 0;
    int shots = 0;
    void add(bool same) {
        agreed += same ? 1 : 0;
        shots += 1;
    }
    float share() const { return shots ? static_cast<float>(agreed) / shots : 1.f; }
};

}  // namespace

TEST_F(LevelTest, TheAimLineNamesTheCellTheShotFills) {
    // Rows with gaps a shot slips through, single bubbles it grazes, and
    // walls on both sides; colour 3 never matches the shots of colour 1.
    const std::vector<std::vector<std::vector<int>>> boards = {
        {{53, 3, 3, 0, 3, 3, 3, 3, 0, 3, 3, 3},
         {3, 3, 0, 0, 3, 3, 3, 0, 0, 3, 3},
         {0, 3, 0, 0, 0, 3, 0, 0, 0, 0, 3, 0},
         {0, 0, 0, 3, 0, 0, 0, 0, 3, 0, 0},
         {3, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 3}},
        {{0, 0, 3, 53, 0, 0, 0, 0, 3, 3, 0, 0},
         {0, 3, 0, 0, 0, 3, 0, 0, 0, 3, 0},
         {0, 0, 0, 0, 3, 0, 3, 0, 0, 0, 0, 0},
         {3, 0, 0, 0, 0, 0, 0, 0, 0, 0, 3}},
    };
    Tally noWall, wallNoProp, bouncing;
    // Its own stream: the level reseeds the game's at every start.
    std::mt19937 random(7);
    std::uniform_real_distribution<float> across(0.f, 480.f), up(210.f, 710.f);
    const int aimsPerBoard = 150;
    for (const auto& rows : boards) {
        for (int n = 0; n < aimsPerBoard; ++n) {
            const bool prop = n % 2 == 1;
            const float x = across(random);
            const gb::Vec2 aim{x, up(random)};
            TearDown();
            SetUp();
            Level level;
            level.rows = rows;
            level.forcedFirst = 1;
            level.forcedSecond = 1;
            play(level);
            frame(30);  // the springs settle
            layer->aimLine().setBounce(prop);
            layer->ccTouchesBegan(aim);
            layer->drawLine(kFrame);
            const int named = cellTheLineNames();
            bubble* shot = layer->cannon().gun();
            layer->ccTouchesEnded(aim);
            const auto flying = [&] {
                const auto& list = layer->shotFlight().inFlight();
                return std::find(list.begin(), list.end(), shot) != list.end();
            };
            ASSERT_TRUE(flying());
            bool bounced = false;
            float vx = shot->m_body->GetLinearVelocity().x;
            for (int i = 0; i < 200 && flying(); ++i) {
                frame();
                if (!flying() || !shot->m_body) break;
                const float now = shot->m_body->GetLinearVelocity().x;
                if (now * vx < 0.f) bounced = true;
                vx = now;
            }
            int landed = -1;
            for (auto [k, b] : layer->boardBubbles())
                if (b == shot) landed = k;
            Tally& tally = !bounced ? noWall : prop ? bouncing : wallNoProp;
            tally.add(landed == named);
        }
    }
    std::printf("aim agreement: no wall %d/%d, wall without the prop %d/%d, bouncing %d/%d\n",
                noWall.agreed, noWall.shots, wallNoProp.agreed, wallNoProp.shots, bouncing.agreed,
                bouncing.shots);
    EXPECT_GE(noWall.share(), 0.99f);
    EXPECT_GE(bouncing.share(), 0.99f);
}
