// What routines keep from one call to the next (a result with the inputs it was
// worked out from, or storage they write over), held by the object whose data it
// comes from (the Program, a game state) rather than in a static or a thread_local:
// two owners share nothing, and an owner that goes takes everything kept with it.
//
// Each kept object has a numbered slot of the owner's and is made on its first use,
// of the type its one user names. The owner never needs that type, so a lower layer
// holds what a higher layer keeps, and a routine keeps a type of its own file's.
#pragma once

#include <array>
#include <cassert>
#include <cstddef>

namespace bb {

// `Slot` is an enum class numbered from 0 whose last entry is kCount.
template <class Slot>
class CacheSlots {
 public:
  CacheSlots() = default;
  ~CacheSlots() { DropAll(); }
  // The objects belong to the owner, not to its value: a copy starts with none, and
  // an owner given another's value keeps its own (a game state saved and put back
  // keeps what its routines kept meanwhile, which holds only what its inputs give).
  CacheSlots(const CacheSlots&) noexcept {}
  CacheSlots& operator=(const CacheSlots&) noexcept { return *this; }

  // The object of `slot`, value-initialised on its first use. Every use of a slot
  // names the same type.
  template <class T>
  T& Of(Slot slot) {
    Held& h = held_[Index(slot)];
    if (h.object == nullptr) [[unlikely]]
      return Make<T>(h);
    assert(h.type == &kTypeTag<T>);
    return *static_cast<T*>(h.object);
  }

  // Drops the object of `slot`, or those of the slots from `first` up to (not
  // including) `end`: each is made afresh at its next use.
  void Drop(Slot slot) { Drop(held_[Index(slot)]); }
  void Drop(Slot first, Slot end) {
    for (std::size_t i = Index(first); i < Index(end); ++i) Drop(held_[i]);
  }
  void DropAll() {
    for (Held& h : held_) Drop(h);
  }

 private:
  struct Held {
    void* object = nullptr;
    void (*destroy)(void*) = nullptr;
    const void* type = nullptr;
  };
  static constexpr std::size_t kSlots = static_cast<std::size_t>(Slot::kCount);
  static constexpr std::size_t Index(Slot s) { return static_cast<std::size_t>(s); }

  template <class T>
  static constexpr char kTypeTag = 0;

  template <class T>
  [[gnu::noinline]] static T& Make(Held& h) {
    T* object = new T();
    h.object = object;
    h.destroy = [](void* o) { delete static_cast<T*>(o); };
    h.type = &kTypeTag<T>;
    return *object;
  }
  static void Drop(Held& h) {
    if (h.object == nullptr) return;
    void* object = h.object;
    h.object = nullptr;
    h.destroy(object);
  }

  std::array<Held, kSlots> held_{};
};

}  // namespace bb
