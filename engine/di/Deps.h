#pragma once
// Declared constructor dependencies. A class says
//   using Inject = hw::Deps<IBar, Baz, hw::Optional<IQux>, hw::All<IListener>>;
// and takes (shared_ptr<IBar>, shared_ptr<Baz>, shared_ptr<IQux>, vector<shared_ptr<IListener>>);
// the container resolves them left to right. Optional gives nullptr when nothing is bound.
#include <type_traits>

namespace hw {

template <class... D>
struct Deps {};

template <class T>
struct Optional {
  using type = T;
};

// Every binding of T, in binding order, this context first and then its parents.
template <class T>
struct All {
  using type = T;
};

namespace di {

template <class T>
struct IsOptional : std::false_type {};
template <class T>
struct IsOptional<Optional<T>> : std::true_type {};

template <class T>
struct IsAll : std::false_type {};
template <class T>
struct IsAll<All<T>> : std::true_type {};

template <class T>
concept HasInjectList = requires {
  typename T::Inject;
};

template <class T, class C>
concept HasInitDP = requires(T& t, C& c) {
  t.InitDP(c);
};

}  // namespace di
}  // namespace hw
