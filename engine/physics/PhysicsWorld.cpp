/*
 * Finds overlapping colliders and tells their objects when contact starts, lasts and ends. A step
 * runs in three stages: Sync copies transforms and settings into the entries, FindPairs compares
 * the overlaps with the stored contacts, and Drain delivers the resulting events from a queue.
 * Removing a collider feeds the same queue, so its exits take their turn behind events already
 * waiting. Entries, tree proxies and contacts are keyed or linked by creation id and must be added
 * and dropped together. Box queries share the entries and the tree but send no events.
 */
#include "engine/physics/PhysicsWorld.h"

#include <box2d/b2_collision.h>
#include <box2d/b2_dynamic_tree.h>
#include <box2d/b2_polygon_shape.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <deque>
#include <map>
#include <numbers>
#include <utility>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Layers.h"
#include "engine/core/Log.h"
#include "engine/physics/Collider2D.h"

namespace hw {
namespace {
constexpr float kDeg2Rad = std::numbers::pi_v<float> / 180.0f;
// Box2D's distance test wants a polygon with some area.
constexpr float kMinHalfExtent = 1e-4f;

enum class ContactKind { Enter, Stay, Exit };

// A box in the form Box2D tests: the shape about its own origin, its placement, and the upright
// box around both for the tree.
struct Geometry {
  b2PolygonShape shape;
  b2Transform xf;
  b2AABB aabb;
};

// Returns false for a box with a NaN or infinite value, in which case g may be only partly filled
// and must not be used.
bool BuildGeometry(const ColliderBox& box, Geometry& g) {
  // The argument order matters: std::max hands back its first argument when that is NaN, so a NaN
  // size reaches the finite test below. Swapped, it would turn into the minimum.
  float hx = std::max(std::fabs(box.halfExtents.x), kMinHalfExtent);
  float hy = std::max(std::fabs(box.halfExtents.y), kMinHalfExtent);
  if (!std::isfinite(hx) || !std::isfinite(hy) || !std::isfinite(box.center.x) || !std::isfinite(box.center.y) ||
      !std::isfinite(box.angleDeg))
    return false;
  g.shape.SetAsBox(hx, hy);
  g.shape.m_radius = 0;  // exact boxes: Box2D's skin would make near misses touch
  g.xf.Set(b2Vec2(box.center.x, box.center.y), box.angleDeg * kDeg2Rad);
  g.shape.ComputeAABB(&g.aabb, g.xf, 0);
  return g.aabb.IsValid();
}

// Folds an out-of-range layer to 0, so the result can index the matrix without a check; layer -1
// is treated as layer 0.
int LayerOf(const GameObject& g) {
  int l = g.layer();
  return l >= 0 && l < Layers::kCount ? l : 0;
}

bool ValidLayer(int l) { return l >= 0 && l < Layers::kCount; }
}  // namespace

struct PhysicsWorld::Impl {
  // A collider's state as last read by Add or Sync. Pair finding works from this copy, not from
  // the live collider.
  struct Entry {
    std::uint64_t id = 0;
    Handle<Collider2D> handle;
    int proxyId = -1;
    Geometry geo;
    bool valid = false;  // geometry usable this step
    int layer = 0;
    bool trigger = false;
    const GameObject* object = nullptr;
  };
  // Holds both sides strongly, so an exit still reaches a collider destroyed mid-dispatch.
  struct Contact {
    std::uint64_t idA = 0, idB = 0;  // idA < idB
    std::shared_ptr<Collider2D> a, b;
    std::shared_ptr<GameObject> objA, objB;
    // Number of the first touch, which sets the order of delivery.
    std::uint64_t order = 0;
    // Set once the enter is being delivered; a contact dropped before that owes no exit.
    bool entered = false;
    // Out of the map. Enter and stay events still queued for it are skipped.
    bool removed = false;
    // Mark used within one FindPairs pass; contacts left unmarked have ended.
    bool seen = false;
  };
  struct Pending {
    ContactKind kind;
    std::shared_ptr<Contact> contact;
  };
  struct Candidates {
    const b2DynamicTree* tree;
    std::vector<Entry*>* out;
    bool QueryCallback(int32 proxyId) {
      out->push_back(static_cast<Entry*>(tree->GetUserData(proxyId)));
      // True tells the tree to go on searching; false would stop at the first candidate.
      return true;
    }
  };

  // All bits set, so every pair of layers collides at first.
  explicit Impl(Engine& e) : engine(e) { matrix.fill(0xFFFFFFFFu); }

  // Row a, bit b. Both must be valid layers, as neither is checked here.
  bool Collides(int a, int b) const { return (matrix[static_cast<std::size_t>(a)] >> b) & 1u; }

  void Refresh(Entry& e, Collider2D& c) {
    Geometry g;
    bool ok = BuildGeometry(c.worldBox(), g);
    e.layer = LayerOf(c.gameObject());
    e.trigger = c.isTrigger;
    e.object = &c.gameObject();
    if (ok) {
      // The tree stretches a proxy's box along its movement. After an unusable step there is no
      // position to measure from, so no movement is given.
      b2Vec2 moved = e.valid ? g.xf.p - e.geo.xf.p : b2Vec2(0, 0);
      tree.MoveProxy(e.proxyId, g.aabb, moved);
      e.geo = g;
    }
    // With an unusable box the proxy and old geometry stay, but the entry matches nothing, so its
    // contacts end with an exit in the next FindPairs.
    e.valid = ok;
  }

  void Sync() {
    for (auto it = entries.begin(); it != entries.end();) {
      Collider2D* c = it->second.handle.Get();
      if (!c) {
        // Gone without leaving the world; its contacts hold it and go quietly.
        DropContactsOf(it->first, false);
        // The proxy goes before the entry, since the tree holds a pointer to that entry.
        tree.DestroyProxy(it->second.proxyId);
        it = entries.erase(it);
        continue;
      }
      Refresh(it->second, *c);
      ++it;
    }
  }

  // Gives candidates only: the tree's boxes are padded, so callers must still test the exact
  // shapes. Sorting by id makes the order independent of the tree's layout.
  void Query(const b2AABB& aabb, std::vector<Entry*>& out) const {
    out.clear();
    Candidates q{&tree, &out};
    tree.Query(&q, aabb);
    std::sort(out.begin(), out.end(), [](const Entry* x, const Entry* y) { return x->id < y->id; });
  }

  // Pairs overlapping now, compared with last step's: enter, stay and exit in pair order.
  std::vector<Pending> FindPairs() {
    for (auto& [key, c] : contacts) c->seen = false;
    std::vector<Pending> events;
    std::vector<Entry*> candidates;
    for (auto& [id, e] : entries) {
      if (!e.valid) continue;
      Query(e.geo.aabb, candidates);
      for (Entry* o : candidates) {
        // Taking only higher ids skips the collider itself and meets each pair once: 3 and 7 pair
        // up while 3 is the outer entry, not again at 7. Colliders of one object never pair.
        if (o->id <= id || !o->valid || o->object == e.object) continue;
        if (!e.trigger && !o->trigger) continue;
        if (!Collides(e.layer, o->layer)) continue;
        if (!b2TestOverlap(&e.geo.shape, 0, &o->geo.shape, 0, e.geo.xf, o->geo.xf)) continue;
        auto key = std::make_pair(id, o->id);
        auto found = contacts.find(key);
        if (found != contacts.end()) {
          found->second->seen = true;
          events.push_back({ContactKind::Stay, found->second});
          continue;
        }
        // Both handles resolve because Sync, run just before in Step, has erased entries whose
        // collider is gone.
        Collider2D* ca = e.handle.Get();
        Collider2D* cb = o->handle.Get();
        auto c = std::make_shared<Contact>();
        c->idA = id;
        c->idB = o->id;
        c->a = std::static_pointer_cast<Collider2D>(ca->shared_from_this());
        c->b = std::static_pointer_cast<Collider2D>(cb->shared_from_this());
        c->objA = ca->gameObject().shared_from_this();
        c->objB = cb->gameObject().shared_from_this();
        c->order = ++nextContactOrder;
        c->seen = true;
        contacts.emplace(key, c);
        events.push_back({ContactKind::Enter, c});
      }
    }
    // Whatever was not marked above no longer overlaps, or no longer passes the layer or trigger
    // tests, and gets its exit.
    for (auto it = contacts.begin(); it != contacts.end();) {
      if (it->second->seen) {
        ++it;
        continue;
      }
      it->second->removed = true;
      events.push_back({ContactKind::Exit, it->second});
      it = contacts.erase(it);
    }
    // Exits were gathered last, but they belong in first-touch order too: the exit of contact 3
    // goes before the stay of contact 5.
    std::stable_sort(events.begin(), events.end(),
                     [](const Pending& x, const Pending& y) { return x.contact->order < y.contact->order; });
    return events;
  }

  // Forgets each contact of one collider. With sendExit, those whose enter was delivered queue an
  // exit, oldest touch first; the caller has to call Drain.
  void DropContactsOf(std::uint64_t id, bool sendExit) {
    std::vector<std::shared_ptr<Contact>> dropped;
    for (auto it = contacts.begin(); it != contacts.end();) {
      if (it->first.first != id && it->first.second != id) {
        ++it;
        continue;
      }
      it->second->removed = true;
      if (sendExit && it->second->entered) dropped.push_back(it->second);
      it = contacts.erase(it);
    }
    std::sort(dropped.begin(), dropped.end(), [](auto& x, auto& y) { return x->order < y->order; });
    for (auto& c : dropped) queue.push_back({ContactKind::Exit, c});
  }

  static void SendTo(GameObject& target, ContactKind kind, Collider2D& other) {
    auto comps = target.components();
    for (auto& comp : comps) {
      // A callback earlier in this loop may have destroyed a later component.
      if (comp->IsDestroyed()) continue;
      switch (kind) {
        case ContactKind::Enter:
          comp->OnTriggerEnter2D(other);
          break;
        case ContactKind::Stay:
          comp->OnTriggerStay2D(other);
          break;
        case ContactKind::Exit:
          comp->OnTriggerExit2D(other);
          break;
      }
    }
  }

  // Delivers the queue; anything a callback queues (exits of disabled colliders) follows it.
  void Drain() {
    // A nested call leaves its events to the loop already running, so callbacks do not interleave.
    if (dispatching) return;
    // Clears the flag even if a callback throws; left set, it would block later deliveries.
    struct Guard {
      bool& flag;
      ~Guard() { flag = false; }
    } guard{dispatching};
    dispatching = true;
    while (!queue.empty()) {
      Pending p = std::move(queue.front());
      queue.pop_front();
      Contact& c = *p.contact;
      if (p.kind != ContactKind::Exit && c.removed) continue;
      // Set before sending, so a collider disabled inside its own enter callback still gets the
      // exit.
      if (p.kind == ContactKind::Enter) c.entered = true;
      // The older collider's object hears first. The other side is told even if that callback ends
      // the contact; the exit comes later in the queue.
      SendTo(*c.objA, p.kind, *c.b);
      SendTo(*c.objB, p.kind, *c.a);
    }
  }

  Engine& engine;
  b2DynamicTree tree;
  std::map<std::uint64_t, Entry> entries;  // by creation id; nodes stay put for the tree's user data
  std::map<std::pair<std::uint64_t, std::uint64_t>, std::shared_ptr<Contact>> contacts;
  std::array<std::uint32_t, Layers::kCount> matrix{};
  std::uint64_t nextCreationId = 0;
  std::uint64_t nextContactOrder = 0;
  std::deque<Pending> queue;
  bool dispatching = false;
};

PhysicsWorld::PhysicsWorld(Engine& engine) : impl_(std::make_unique<Impl>(engine)) {
  stepSystem_ = engine.AddSystem(
      Phase::FixedStep, [this] { Step(); }, kStepOrder);
}

PhysicsWorld::~PhysicsWorld() {
  // Colliders may outlive the world, so they are marked as outside it; inWorld() then reads false.
  for (auto& [id, e] : impl_->entries)
    if (Collider2D* c = e.handle.Get()) c->proxyId_ = -1;
}

PhysicsWorld& PhysicsWorld::Of(Engine& engine) {
  if (auto* w = engine.GetService<PhysicsWorld>()) return *w;
  auto w = std::make_shared<PhysicsWorld>(engine);
  engine.SetService(w);
  return *w;
}

void PhysicsWorld::Step() {
  impl_->Sync();
  // The events are all collected before the first callback runs, so callbacks can add or remove
  // colliders without upsetting the loops over entries and contacts.
  for (auto& p : impl_->FindPairs()) impl_->queue.push_back(std::move(p));
  impl_->Drain();
}

// Solid colliders and triggers both count, and the layer collision matrix plays no part. A zero
// size is widened to the minimum and acts much like a point test.
std::vector<Collider2D*> PhysicsWorld::OverlapBox(Vec2 center, Vec2 size, unsigned layerMask) {
  std::vector<Collider2D*> out;
  Geometry q;
  if (!BuildGeometry({center, {size.x * 0.5f, size.y * 0.5f}, 0}, q)) return out;
  // Reads transforms now, so objects moved since the last step are found where they are.
  impl_->Sync();
  std::vector<Impl::Entry*> candidates;
  impl_->Query(q.aabb, candidates);
  for (auto* e : candidates) {
    // One bit per layer: mask 5 accepts layers 0 and 2.
    if (!e->valid || !((layerMask >> e->layer) & 1u)) continue;
    if (!b2TestOverlap(&q.shape, 0, &e->geo.shape, 0, q.xf, e->geo.xf)) continue;
    if (Collider2D* c = e->handle.Get()) out.push_back(c);
  }
  return out;
}

void PhysicsWorld::IgnoreLayerCollision(int layerA, int layerB, bool ignore) {
  if (!ValidLayer(layerA) || !ValidLayer(layerB)) {
    log::Warn("[PhysicsWorld].[IgnoreLayerCollision]: no such layer ", layerA, " or ", layerB);
    return;
  }
  auto& m = impl_->matrix;
  auto a = static_cast<std::size_t>(layerA), b = static_cast<std::size_t>(layerB);
  if (ignore) {
    // Both rows change because FindPairs looks only in the row of the older collider. Ignoring 2
    // and 5 clears bit 5 of row 2 and bit 2 of row 5.
    m[a] &= ~(1u << layerB);
    m[b] &= ~(1u << layerA);
  } else {
    m[a] |= 1u << layerB;
    m[b] |= 1u << layerA;
  }
}

bool PhysicsWorld::GetIgnoreLayerCollision(int layerA, int layerB) const {
  // An unknown layer is reported as not ignored.
  if (!ValidLayer(layerA) || !ValidLayer(layerB)) return false;
  return !impl_->Collides(layerA, layerB);
}

std::size_t PhysicsWorld::colliderCount() const { return impl_->entries.size(); }
std::size_t PhysicsWorld::contactCount() const { return impl_->contacts.size(); }

std::uint64_t PhysicsWorld::NextCreationId() { return ++impl_->nextCreationId; }

// Adding a collider that is already in the world does nothing. Contacts are not looked for here
// but in the next step.
void PhysicsWorld::Add(Collider2D& collider) {
  if (collider.proxyId_ >= 0) return;
  auto [it, inserted] = impl_->entries.try_emplace(collider.creationId());
  if (!inserted) return;
  Impl::Entry& e = it->second;
  e.id = collider.creationId();
  e.handle = collider.GetHandle<Collider2D>();
  Geometry g;
  e.valid = BuildGeometry(collider.worldBox(), g);
  // An unusable box still needs a proxy, so it gets a placeholder at the origin; valid stays false
  // until Sync reads a usable one.
  if (!e.valid) g.aabb = b2AABB{b2Vec2(0, 0), b2Vec2(0, 0)};
  e.geo = g;
  e.layer = LayerOf(collider.gameObject());
  e.trigger = collider.isTrigger;
  e.object = &collider.gameObject();
  e.proxyId = impl_->tree.CreateProxy(g.aabb, &e);
  collider.proxyId_ = e.proxyId;
}

void PhysicsWorld::Remove(Collider2D& collider) {
  if (collider.proxyId_ < 0) return;
  auto it = impl_->entries.find(collider.creationId());
  // Cleared before any callback runs, so an exit handler already sees the collider as out of the
  // world.
  collider.proxyId_ = -1;
  if (it == impl_->entries.end()) return;
  impl_->tree.DestroyProxy(it->second.proxyId);
  impl_->entries.erase(it);
  impl_->DropContactsOf(collider.creationId(), true);
  impl_->Drain();  // at once outside a dispatch; after it inside one
}

}  // namespace hw
