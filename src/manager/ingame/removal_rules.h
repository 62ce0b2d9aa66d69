// The removal judgement of a pitching change: the situation and the pitcher's line
// that its rules read, and the four ordered rule lists (usage settings and limits;
// stamina and the starter's finish; blowouts, bullpen depth and late innings;
// platoon, roles and the closing innings). Each list ends the decision with KEEP,
// PULL or PULL (forced), or passes on with None.
#pragma once

#include "engine/driver/driver_tools.h"
#include "program/random_draws.h"
#include "manager/ingame/relief.h"
#include "manager/ingame/relief_tools.h"
#include "records/team_record.h"

namespace bb {

struct PlayerExtraRecord;

struct RemovalContext {
  Program* p = nullptr;
  int side = 1, opp = 2;
  int P = 0;  // the pitcher on the mound
  const PlayerRecord* rec = nullptr;
  bool starter = true;
  int I = 1, N = 9, O = 0, B = 0;
  int own = 0, oppRuns = 0, lead = 0, margin = 0, oppH = 0;
  int ER = 0, H = 0, W = 0, BF = 0, OUTS = 0;
  int PC = 0, EPC = 0;
  int L = 0;  // pitches left, adjusted by the rules where they say so
  double C = 0;
  int A = 1;  // relievers available
  int Y = 0;  // season of his statistics
  int SV = 0;
  double RIP = 0, RRIP = 0, ERA = 0;
  ReliefRole role = ReliefRole::Setup;
  int clean = 0;
  bool sameHand = false;
  int opener = 0;  // the starter's opener setting
  // The ranking this decision began with, for ranking again (none: rank anew).
  const KeptRanking* kept = nullptr;

  double rnd() const { return UniformDraw(*p); }
  int K(int n) const { return RandomInt(*p, n); }
  const ReliefSituation& rank() const;
  // The same situation with its best closer and setup man scored (see ScoredRelief).
  const ReliefSituation& scored() const;
  int ScaledInning() const { return I + 9 - N; }
  bool Leads() const { return own > oppRuns; }
  bool Tied() const { return own == oppRuns; }
  bool BasesEmpty() const { return B == 0; }
  bool Visitors() const { return side == 1; }
};

// A starter of a season before relief was a role who finished his real starts, in a
// replay of that season: the limits and pulls that yield to the old-time keep rule
// leave him in (see the definition).
bool OldTimeFinisher(const RemovalContext& c);

// Fills the context for the side's pitcher from the game and the last ranking.
void FillRemovalContext(Program& p, int side, RemovalContext& c);

RemovalOutcome UsageAndLimitRules(RemovalContext& c);
RemovalOutcome StaminaRules(RemovalContext& c);
RemovalOutcome LateInningRules(RemovalContext& c);
RemovalOutcome RoleRules(RemovalContext& c);

// The whole judgement in order; KEEP when no list decides.
RemovalOutcome JudgeRemoval(RemovalContext& c);

}  // namespace bb
