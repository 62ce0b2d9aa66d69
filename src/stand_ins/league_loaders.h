// League loaders that other areas build, declared here for the start-up and the
// league switch until their own headers exist. Each has a plain stand-in body in a
// file of its own in this folder, deleted when the real routine arrives.
#pragma once

namespace bb {

struct Program;

void LoadLeagueRules(Program& p);
void LoadTeamDirectory(Program& p);
void SaveTeamDirectory(Program& p);
void LoadBallparks(Program& p);
void LoadRecordBook(Program& p);
void LoadPlayoffs(Program& p);
void LoadSchedule(Program& p);
void LoadAddressBook(Program& p);

}  // namespace bb
