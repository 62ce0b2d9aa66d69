// Putting a Program's state back as a pristine Program holds it, once for every
// input and every second load of a target. The large tables of records (every
// team's sounds, managers and plans, the record books) are put back record by
// record: most of an input leaves them untouched, and comparing a record costs a
// fraction of copying it. The rest of each state is copied whole.
#pragma once

#include <memory>

namespace bb {
struct Program;
}

namespace bb::fuzz {

class StateReset {
 public:
  explicit StateReset(const Program& pristine);
  ~StateReset();
  StateReset(const StateReset&) = delete;
  StateReset& operator=(const StateReset&) = delete;

  // Puts the states of `p` back as `pristine` (the Program this was made from) holds
  // them; the ports, the lock and what the routines keep are the caller's.
  void Put(Program& p, const Program& pristine) const;

 private:
  // The pristine states with their large tables held empty.
  struct Lite;
  std::unique_ptr<Lite> lite_;
};

}  // namespace bb::fuzz
