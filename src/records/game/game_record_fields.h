// The fields that a scheduled game and a played game keep at the same places:
// a played-games record begins with the layout of a schedule record. Included only
// by the two record codecs.
#pragma once

#include <cstddef>

namespace bb {

template <class IO, class R>
void MapSharedGameFields(IO& io, R& r) {
  io.U8(0, r.GameTeamNumbers[1]);
  io.U8(1, r.GameTeamNumbers[2]);
  io.U8(5, r.ScheduledMonth);
  io.U8(6, r.ScheduledDay);
  io.I16(7, r.ScheduledSeasonYear);
  io.I16(10, r.BoxFormatCode);
  io.Text(12, 20, r.WinningPitcherText);
  io.Text(32, 20, r.LosingPitcherText);
  io.Text(52, 20, r.SavePitcherText);
  for (std::size_t side = 1; side <= 2; ++side) {
    io.U8(72 + side - 1, r.FinalRuns[side]);
    io.U8(74 + side - 1, r.FinalHits[side]);
    io.U8(76 + side - 1, r.FinalErrors[side]);
    io.Text(78 + 7 * (side - 1), 7, r.RecordAfterGame[side]);
  }
  io.Text(92, 11, r.BoxScoreName);
  io.Text(119, 58, r.GameHeadline);
  io.Char(178, r.RainedOutFlag);
  io.Text(179, 16, r.GameInjuryNote);
  io.U8(195, r.GameNumberOfDay);
  io.U8(199, r.InningsPlayed);
}

}  // namespace bb
