/*
 * Builds small node networks in a live scene and checks their links, the paths found between them
 * and the random draws. A test creates nodes, fills in their neighbours, wakes them together and
 * then calls Nav::Load, because path searches find nothing before that. World and Nav are reached
 * statically and outlive a test, so the fixture clears both after each one.
 */
#include "game/pathfinding/Nav.h"

#include <gtest/gtest.h>

#include <map>

#include "engine/core/Random.h"
#include "engine/core/World.h"
#include "game/pathfinding/NavNode.h"

namespace {

using Game::Pathfinding::Nav;
using Game::Pathfinding::NavNode;
using Game::Pathfinding::Path;

// Builds nodes the way the scene loader does: filled in silently, then woken together.
class NavTest : public ::testing::Test {
 protected:
  void SetUp() override {
    scene_ = &world().CreateScene("NavTest", 0);
    world().setActiveScene(scene_);
  }
  void TearDown() override {
    // Nav lets go of its nodes first, before the world that holds them is reset.
    Nav::UnLoad();
    world().Reset();
  }
  static Engine::World& world() { return Engine::World::Get(); }

  // The object is only queued here, so a test can still set m_neighbours, even to nodes created
  // later, before Wake constructs the whole batch.
  NavNode* Node(const char* name, glm::vec2 position, float radius = 1.0f) {
    Engine::GameObject* object = world().NewObject(name, *scene_, nullptr, false);
    object->transform().setPosition(position);
    auto* node = object->AddComponent<NavNode>();
    node->m_radius = radius;
    silent_.push_back(object);
    return node;
  }
  void Wake() {
    world().Construct(silent_);
    // Emptying the queue keeps a second Wake from constructing the same objects again.
    silent_.clear();
  }
  // Uses the path up: GetNext advances before it returns, so the starting node is missing from the
  // result and the path is completed afterwards.
  static std::vector<NavNode*> Walk(Path& path) {
    std::vector<NavNode*> visited;
    for (NavNode* next = path.GetNext(); next; next = path.GetNext()) visited.push_back(next);
    return visited;
  }

  Engine::Scene* scene_ = nullptr;
  std::vector<Engine::GameObject*> silent_;
};

TEST_F(NavTest, LinksFollowTheAuthoredOrderWithoutEmptiesRepeatsOrSelf) {
  NavNode* a = Node("A", {0, 0});
  NavNode* b = Node("B", {3, 4});
  NavNode* c = Node("C", {-1, 0});
  // Both nulls, a itself and the second b must vanish. That leaves b at distance 5 (a 3-4-5
  // triangle) and c at distance 1, in the order they were first listed.
  a->m_neighbours = {nullptr, b, a, c, b, nullptr};
  Wake();
  ASSERT_EQ(a->links().size(), 2u);
  EXPECT_EQ(a->links()[0].node.get(), b);
  EXPECT_FLOAT_EQ(a->links()[0].cost, 5.0f);
  EXPECT_EQ(a->links()[1].node.get(), c);
  EXPECT_FLOAT_EQ(a->links()[1].cost, 1.0f);
  EXPECT_TRUE(b->links().empty());
  EXPECT_EQ(b->GetRandomNext(), nullptr);
}

TEST_F(NavTest, FoundPathsAreWalkedFromStartToEnd) {
  // A square with one long diagonal: a → d goes round through b (shorter than the diagonal detour c).
  NavNode* a = Node("A", {0, 0});
  NavNode* b = Node("B", {1, 0});
  NavNode* c = Node("C", {0, 3});
  NavNode* d = Node("D", {1, 1});
  a->m_neighbours = {b, c};
  b->m_neighbours = {a, d};
  c->m_neighbours = {a, d};
  d->m_neighbours = {b, c};
  Wake();
  Nav::Load();
  ASSERT_EQ(Nav::nodes().size(), 4u);

  // Through b the route costs 1 + 1 = 2, through c it costs 3 + 2.24 = 5.24.
  auto path = Nav::FindPath(a, d);
  ASSERT_TRUE(path);
  ASSERT_EQ(path->nodes().size(), 3u);
  EXPECT_EQ(path->nodes().front().get(), d);  // the destination first, the walker's node last
  EXPECT_EQ(path->current(), a);
  EXPECT_FALSE(path->isCompleted());
  EXPECT_EQ(Walk(*path), (std::vector<NavNode*>{b, d}));
  EXPECT_TRUE(path->isCompleted());
  EXPECT_EQ(path->current(), nullptr);
  EXPECT_EQ(path->GetNext(), nullptr);  // completed stays completed

  auto here = Nav::FindPath(c, c);
  ASSERT_TRUE(here);
  // A path to the walker's own node is not empty: it holds that node and takes one GetNext to
  // complete.
  EXPECT_EQ(here->nodes().size(), 1u);
  EXPECT_EQ(here->current(), c);
  EXPECT_EQ(here->GetNext(), nullptr);
  EXPECT_TRUE(here->isCompleted());
}

TEST_F(NavTest, OneWayAndUnreachableAndUnloadedNodes) {
  NavNode* a = Node("A", {0, 0});
  NavNode* b = Node("B", {2, 0});
  NavNode* lone = Node("Lone", {9, 9});
  b->m_neighbours = {a};  // only b lists a
  Wake();
  EXPECT_FALSE(Nav::FindPath(a, b));  // nothing loaded yet
  Nav::Load();
  // A link is travelled against its direction: b lists a, so a route leads from a to b, and the
  // reverse query below finds none.
  EXPECT_TRUE(Nav::FindPath(a, b));
  EXPECT_FALSE(Nav::FindPath(b, a));
  EXPECT_FALSE(Nav::FindPath(a, lone));
  EXPECT_FALSE(Nav::FindPath(a, nullptr));
  Nav::UnLoad();
  EXPECT_TRUE(Nav::nodes().empty());
  EXPECT_EQ(Nav::GetRandomNode(), nullptr);
  EXPECT_FALSE(Nav::FindPath(a, b));
}

TEST_F(NavTest, InactiveLinkedNodesCarryRoutesButAreNotSpawnPoints) {
  NavNode* a = Node("A", {0, 0});
  NavNode* hidden = Node("Hidden", {1, 0});
  NavNode* b = Node("B", {2, 0});
  a->m_neighbours = {hidden};
  hidden->m_neighbours = {a, b};
  b->m_neighbours = {hidden};
  Wake();
  // Switched off after Wake, so it has been constructed with its links, but before Load, which
  // then leaves it out of nodes().
  hidden->gameObject().SetActive(false);
  Nav::Load();
  EXPECT_EQ(Nav::nodes().size(), 2u);
  auto path = Nav::FindPath(a, b);
  ASSERT_TRUE(path);
  EXPECT_EQ(Walk(*path), (std::vector<NavNode*>{hidden, b}));
}

TEST_F(NavTest, RandomDrawsStayAmongLinksNodesAndTheDisc) {
  NavNode* hub = Node("Hub", {5, -2}, 0.75f);
  NavNode* left = Node("Left", {4, -2});
  NavNode* right = Node("Right", {6, -2});
  NavNode* far = Node("Far", {50, 50});
  hub->m_neighbours = {left, right};
  Wake();
  Nav::Load();
  // A fixed seed keeps the counts below the same from run to run.
  Engine::Random::InitState(7);
  std::map<const NavNode*, int> next, spawn;
  // An even draw gives about 200 per link and 100 per node over 400 rounds, so the limits of 150
  // and 50 leave room for chance.
  for (int i = 0; i < 400; ++i) {
    ++next[hub->GetRandomNext()];
    ++spawn[Nav::GetRandomNode()];
    EXPECT_LE(glm::distance(hub->randomPosition(), hub->position()), 0.75f + 1e-5f);
  }
  // A null draw would show up as an extra key. The size has to be checked before next[left], since
  // operator[] inserts missing keys; the same goes for spawn below.
  EXPECT_EQ(next.size(), 2u);
  EXPECT_GT(next[left], 150);
  EXPECT_GT(next[right], 150);
  EXPECT_EQ(spawn.size(), 4u);
  EXPECT_GT(spawn[far], 50);
}

}  // namespace
