// Saves that can fail: a full disk or a folder that cannot be written makes the file
// writers throw, and a window handler must never pass that on. Every save the person
// starts goes through SaveOrTell, which tells the failure once and reports it. A file
// is replaced through a temporary file, so a failed save leaves the old one as it was.
#pragma once

#include <functional>
#include <string>

namespace bb {

struct Program;

// Runs `save`. When it throws, tells the person "`what` could not be saved" with the
// reason and returns false. A loop of saves stops at the first failure, so one action
// brings one message.
bool SaveOrTell(Program& p, const std::string& what, const std::function<void()>& save);

// The same for the repairs a loader writes back: the person hears of a failure once
// a run for each `what`, however often the loader runs; the repaired values stay in
// memory. Inside a SaveOrTell the failure passes on to it, so the action it belongs
// to is told once.
bool RepairSaveOrTell(Program& p, const std::string& what, const std::function<void()>& save);

// For as long as it lives, the repairs loaders write back fail the work they belong
// to, as inside a SaveOrTell: a run of games that cannot write its league ends with
// one message of its own rather than one for every repair on the way.
class RepairsFailTheAction {
 public:
  explicit RepairsFailTheAction(Program& p);
  ~RepairsFailTheAction();
  RepairsFailTheAction(const RepairsFailTheAction&) = delete;
  RepairsFailTheAction& operator=(const RepairsFailTheAction&) = delete;

 private:
  Program& p_;
};

}  // namespace bb
