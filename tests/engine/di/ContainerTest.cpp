/*
 * Builds small object graphs with Container and checks which objects are shared, in what order
 * they are made and how failures are reported. Each helper type lists its constructor arguments in
 * Inject, and several add a line to a shared Trace when constructed, so creation order can be read
 * as text. The fixture binds that trace before each test; containers made inside a test have it
 * only if they are children of the fixture's. Bindings are declared first, and objects are made
 * later by Resolve, Instantiate or FinishInstall.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/di/Container.h"
#include "tests/support/EngineFixture.h"

namespace hw {
namespace {

using test::Trace;

// Construction order is read from a bound trace.
struct C {
  using Inject = Deps<Trace>;
  explicit C(std::shared_ptr<Trace> t) { t->Add("C"); }
};
struct B {
  using Inject = Deps<Trace, C>;
  // The order of Deps has to match the order of the parameters. The line is added once c already
  // exists, so the trace shows dependencies before the types that need them.
  B(std::shared_ptr<Trace> t, std::shared_ptr<C> c) : c(std::move(c)) { t->Add("B"); }
  std::shared_ptr<C> c;
};
struct A {
  using Inject = Deps<Trace, B, C>;
  A(std::shared_ptr<Trace> t, std::shared_ptr<B> b, std::shared_ptr<C> c) : b(std::move(b)), c(std::move(c)) {
    t->Add("A");
  }
  std::shared_ptr<B> b;
  std::shared_ptr<C> c;
};
struct D {
  using Inject = Deps<Trace>;
  explicit D(std::shared_ptr<Trace> t) { t->Add("D"); }
};
// Bound as a lazy single and never requested; its name in the trace would mean that the container
// makes objects too early.
struct NeverAsked {
  using Inject = Deps<Trace>;
  explicit NeverAsked(std::shared_ptr<Trace> t) { t->Add("NeverAsked"); }
};

class IBar {
 public:
  virtual ~IBar() = default;
  virtual int Id() const = 0;
};
class IQux {
 public:
  virtual ~IQux() = default;
  virtual int Qux() const = 0;
};
// Two interfaces with their own vtables: the second one sits at an offset in the object.
class Both : public IBar, public IQux {
 public:
  int Id() const override { return 7; }
  int Qux() const override { return 11; }
  int value = 0;
};
struct Plain {
  int n = 0;
};

struct NeedsBar {
  using Inject = Deps<IBar>;
  explicit NeedsBar(std::shared_ptr<IBar> b) : bar(std::move(b)) {}
  std::shared_ptr<IBar> bar;
};
struct TakesOptional {
  using Inject = Deps<Optional<IQux>, Optional<Plain>>;
  // Optional entries arrive as null pointers when nothing is bound, so the constructor accepts
  // them without a check.
  TakesOptional(std::shared_ptr<IQux> q, std::shared_ptr<Plain> p) : qux(std::move(q)), plain(std::move(p)) {}
  std::shared_ptr<IQux> qux;
  std::shared_ptr<Plain> plain;
};
struct TakesContainerAndAll {
  using Inject = Deps<Container, All<IBar>>;
  // All<IBar> arrives as a vector of every binding for the contract, and Container as the
  // container doing the building.
  TakesContainerAndAll(std::shared_ptr<Container> c, std::vector<std::shared_ptr<IBar>> bars)
      : container(std::move(c)), bars(std::move(bars)) {}
  std::shared_ptr<Container> container;
  std::vector<std::shared_ptr<IBar>> bars;
};
// A plain service may take an optional collaborator by InitDP, as components do.
struct WithInitDP {
  std::shared_ptr<Plain> plain;
  bool injected = false;
  // Called by the container after construction, without an Inject list. TryResolve leaves plain
  // null when nothing is bound, where Resolve would throw.
  void InitDP(Container& c) {
    injected = true;
    plain = c.TryResolve<Plain>();
  }
};
// Declared ahead because the two types name each other in their dependency lists.
struct Ouro;
struct Boros {
  using Inject = Deps<Ouro>;
  explicit Boros(std::shared_ptr<Ouro>) {}
};
struct Ouro {
  using Inject = Deps<Boros>;
  explicit Ouro(std::shared_ptr<Boros>) {}
};

class ContainerTest : public ::testing::Test {
 protected:
  std::shared_ptr<Trace> trace = std::make_shared<Trace>();
  std::shared_ptr<Container> c = std::make_shared<Container>();
  // The same Trace object is kept by the fixture and handed to the container, so the tests can
  // read what the constructors wrote.
  void SetUp() override { c->BindInstance(trace); }
};

TEST_F(ContainerTest, SingleIsOneObjectTransientIsNewAtEveryRequest) {
  c->Bind<D>().AsSingle();
  c->Bind<C>().AsTransient();
  auto d1 = c->Resolve<D>();
  EXPECT_EQ(d1, c->Resolve<D>());
  auto c1 = c->Resolve<C>();
  EXPECT_NE(c1, c->Resolve<C>());
  // D appears once for two requests and C twice, which shows constructor calls and not just
  // pointer identity.
  EXPECT_EQ(trace->lines, (std::vector<std::string>{"D", "C", "C"}));
}

TEST_F(ContainerTest, NonLazySinglesAreMadeAtFinishInBindingOrderWithTheirDependenciesFirst) {
  c->Bind<A>().AsSingle().NonLazy();
  c->Bind<NeverAsked>().AsSingle();
  c->Bind<B>().AsSingle();
  c->Bind<C>().AsSingle();
  c->Bind<D>().AsSingle().NonLazy();
  EXPECT_TRUE(trace->lines.empty()) << "nothing is made while installing";
  c->FinishInstall();
  // A is first in line but needs B, which needs C, so the lines run C, B, A. D has no such needs
  // and follows in binding order, and NeverAsked is absent.
  EXPECT_EQ(trace->lines, (std::vector<std::string>{"C", "B", "A", "D"}));
  auto a = c->Resolve<A>();
  EXPECT_EQ(a->b->c, a->c) << "the lazy single C is shared by both dependants";
  EXPECT_EQ(a->b, c->Resolve<B>());
  // Still four lines: the later Resolve calls returned the existing singles and built nothing.
  EXPECT_EQ(trace->lines.size(), 4u);
}

TEST_F(ContainerTest, OptionalDependenciesAreNullWhenAbsentAndFilledWhenBound) {
  // Transient, so the second Resolve below builds a new object that sees the new bindings; a
  // single would keep its first, empty pointers.
  c->Bind<TakesOptional>().AsTransient();
  auto absent = c->Resolve<TakesOptional>();
  EXPECT_EQ(absent->qux, nullptr);
  EXPECT_EQ(absent->plain, nullptr);
  EXPECT_EQ(c->TryResolve<IQux>(), nullptr);

  c->Bind<IQux>().To<Both>().AsSingle();
  c->BindInstance(std::make_shared<Plain>());
  auto present = c->Resolve<TakesOptional>();
  ASSERT_NE(present->qux, nullptr);
  EXPECT_EQ(present->qux->Qux(), 11);
  EXPECT_NE(present->plain, nullptr);
}

TEST_F(ContainerTest, MissingRequiredBindingThrowsNamingTheRequestedAndTheBuiltType) {
  c->Bind<NeedsBar>().AsSingle();
  try {
    c->Resolve<NeedsBar>();
    FAIL() << "expected InjectionError";
  } catch (const InjectionError& e) {
    std::string what = e.what();
    // The message has to name both the type that was missing and the type being built when it was
    // needed.
    EXPECT_NE(what.find("hw::(anonymous namespace)::IBar"), std::string::npos) << what;
    EXPECT_NE(what.find("NeedsBar"), std::string::npos) << what;
  }
  // A failed construction leaves nothing half made: binding the collaborator mends it.
  c->Bind<IBar>().To<Both>().AsSingle();
  // The single was not recorded by the failed attempt, so this call builds it again, now with IBar
  // bound.
  EXPECT_EQ(c->Resolve<NeedsBar>()->bar->Id(), 7);
  EXPECT_THROW(c->Resolve<IQux>(), InjectionError);
}

TEST_F(ContainerTest, OneObjectUnderSeveralContractsResolvesAsTheSameObjectThroughEachInterface) {
  c->Bind<IBar, IQux, Both>().To<Both>().AsSingle();
  auto bar = c->Resolve<IBar>();
  auto qux = c->Resolve<IQux>();
  auto both = c->Resolve<Both>();
  // Pointers to different bases of one object may differ, so each is compared with the matching
  // base pointer of the whole object.
  EXPECT_EQ(bar.get(), static_cast<IBar*>(both.get()));
  EXPECT_EQ(qux.get(), static_cast<IQux*>(both.get()));
  EXPECT_EQ(bar->Id(), 7);
  EXPECT_EQ(qux->Qux(), 11);  // the IQux part sits at an offset: a wrong cast would break this

  auto other = std::make_shared<Container>();
  other->BindInterfacesAndSelfTo<Both, IBar, IQux>().AsSingle();
  auto self = other->Resolve<Both>();
  EXPECT_EQ(other->Resolve<IQux>().get(), static_cast<IQux*>(self.get()));
  EXPECT_EQ(other->Resolve<IBar>().get(), static_cast<IBar*>(self.get()));

  auto transient = std::make_shared<Container>();
  transient->BindInterfacesTo<Both, IBar, IQux>().AsTransient();
  // The casts go back to the full object first, because the IBar and IQux parts have different
  // addresses even within one object. Both results live until the comparison ends, so the second
  // cannot reuse the memory of the first.
  EXPECT_NE(static_cast<void*>(dynamic_cast<Both*>(transient->Resolve<IBar>().get())),
            static_cast<void*>(dynamic_cast<Both*>(transient->Resolve<IQux>().get())));
  // BindInterfacesTo leaves the concrete type unbound, unlike BindInterfacesAndSelfTo above.
  EXPECT_FALSE(transient->HasBinding<Both>());
}

TEST_F(ContainerTest, ChildSeesParentBindingsAndParentDoesNotSeeChildOnes) {
  c->Bind<D>().AsSingle();
  auto child = std::make_shared<Container>(c);
  child->Bind<IBar>().To<Both>().AsSingle();
  auto sibling = std::make_shared<Container>(c);
  EXPECT_EQ(child->Resolve<D>(), c->Resolve<D>());
  EXPECT_EQ(sibling->Resolve<D>(), c->Resolve<D>());
  EXPECT_NE(child->TryResolve<IBar>(), nullptr);
  EXPECT_EQ(c->TryResolve<IBar>(), nullptr);
  EXPECT_EQ(sibling->TryResolve<IBar>(), nullptr);

  // A parent's service is built from the parent's bindings, not the asking child's.
  c->Bind<NeedsBar>().AsSingle();
  // The child has an IBar, but NeedsBar is bound in the parent and a single there is shared by all
  // children, so it must not depend on which child asked first.
  EXPECT_THROW(child->Resolve<NeedsBar>(), InjectionError);
}

TEST_F(ContainerTest, ContainerIsInjectableAndResolveAllListsEveryBindingInOrder) {
  auto first = std::make_shared<Both>();
  auto second = std::make_shared<Both>();
  auto child = std::make_shared<Container>(c);
  c->Bind<IBar>().FromInstance(second);
  child->Bind<IBar>().FromInstance(first);
  child->Bind<TakesContainerAndAll>().AsTransient();
  auto t = child->Resolve<TakesContainerAndAll>();
  EXPECT_EQ(t->container, child);
  ASSERT_EQ(t->bars.size(), 2u);
  // The child's own binding comes first and the parent's after it, although the parent's was made
  // earlier.
  EXPECT_EQ(t->bars[0], first);
  EXPECT_EQ(t->bars[1], second);
  EXPECT_EQ(c->Resolve<Container>(), c);
}

TEST_F(ContainerTest, FactoryMethodsInitDPAndInstantiate) {
  int calls = 0;
  c->Bind<Plain>()
      .FromMethod([&calls] {
        auto p = std::make_shared<Plain>();
        // Numbers each object made, so two reads of 1 below prove that the factory ran once for
        // the single.
        p->n = ++calls;
        return p;
      })
      .AsSingle();
  // A factory may take the container to look up what it needs. No lifetime is given here, and the
  // two requests for IBar below get different objects.
  c->Bind<IBar>().FromMethod([](Container& owner) {
    EXPECT_NE(owner.TryResolve<Plain>(), nullptr);
    return std::make_shared<Both>();
  });
  c->Bind<WithInitDP>().AsSingle();
  EXPECT_EQ(c->Resolve<Plain>()->n, 1);
  EXPECT_EQ(c->Resolve<Plain>()->n, 1);
  EXPECT_NE(c->Resolve<IBar>(), c->Resolve<IBar>());
  auto w = c->Resolve<WithInitDP>();
  EXPECT_TRUE(w->injected);
  EXPECT_EQ(w->plain, c->Resolve<Plain>());
  c->Bind<C>().AsSingle();
  // Builds B with its dependencies taken from the bindings, without adding a binding for B itself.
  auto made = c->Instantiate<B>();
  EXPECT_FALSE(c->HasBinding<B>());
  EXPECT_NE(made->c, nullptr);
}

// Ouro needs Boros, which needs Ouro again. The container has to notice the type already being
// built; otherwise the calls would nest until the stack ran out.
TEST_F(ContainerTest, CircularDependencyIsAnErrorNotARecursion) {
  c->Bind<Ouro>().AsSingle();
  c->Bind<Boros>().AsSingle();
  try {
    c->Resolve<Ouro>();
    FAIL() << "expected InjectionError";
  } catch (const InjectionError& e) {
    EXPECT_NE(std::string(e.what()).find("circular"), std::string::npos) << e.what();
  }
}

TEST_F(ContainerTest, InterfaceWithoutImplementationIsAClearError) {
  // Binding an abstract type without To is accepted at this point; the error comes only when an
  // object is requested.
  c->Bind<IBar>().AsSingle();
  try {
    c->Resolve<IBar>();
    FAIL() << "expected InjectionError";
  } catch (const InjectionError& e) {
    EXPECT_NE(std::string(e.what()).find("no way to create"), std::string::npos) << e.what();
  }
}

TEST_F(ContainerTest, DisposeDropsBindingsAndTheSinglesItHeld) {
  c->Bind<Plain>().AsSingle();
  // The temporary shared pointer is gone after this statement, so the container is the only owner
  // and weak expires exactly when it lets go.
  std::weak_ptr<Plain> weak = c->Resolve<Plain>();
  EXPECT_FALSE(weak.expired());
  c->Dispose();
  EXPECT_TRUE(weak.expired());
  // After Dispose the lookup gives null instead of building a new Plain, since the binding went
  // with the object.
  EXPECT_EQ(c->TryResolve<Plain>(), nullptr);
}

}  // namespace
}  // namespace hw
