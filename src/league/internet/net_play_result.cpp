/*
 * Carries the state of one play from one game to the other as a record of fixed byte offsets, and
 * picks a camera view for it. On the sending side PlayByPlayOf gathers the record from the game,
 * EncodePlayByPlay lays it out and PlayByPlayMessage adds the keyword header and padding. On the
 * receiving side DecodePlayByPlay reads the bytes back and ApplyPlayByPlay writes them into the
 * game, holding indexes to their ranges. The encoder and decoder share three offset tables and
 * repeat the other offsets by hand, so a layout change must reach both. CameraFactsOf joins the
 * record with the fielder's own data for CameraViewCode.
 */
#include "league/internet/net_play_result.h"

#include <algorithm>
#include <cmath>

#include "engine/driver/driver_tools.h"
#include "engine/driver/play_driver_state.h"
#include "engine/lines/play_lines.h"
#include "engine/session/game_state.h"
#include "game/game_preferences.h"
#include "league/internet/net_frame.h"
#include "platform/numbers/random_source.h"
#include "program/program.h"
#include "program/random_draws.h"
#include "records/player/player_record.h"
#include "records/settings/settings_record.h"

namespace bb {
namespace {

using Cue = int PlayCueBytes::*;
// Pairs a record offset with the cue stored there. Encoder and decoder walk the same table, so a
// new one-byte cue needs a single entry, at an offset nothing else uses.
struct CueAt {
  std::size_t at;
  Cue field;
};

// The cue bytes, each at its offset.
constexpr CueAt kCues[] = {
    {4599, &PlayCueBytes::PitcherSplit},          {4600, &PlayCueBytes::PlayFielder},
    {4681, &PlayCueBytes::InfieldChargeCue},      {5729, &PlayCueBytes::PlayCallBoxLayout},
    {5730, &PlayCueBytes::VideoChalkboardOn},     {5783, &PlayCueBytes::DescriptionStartLine},
    {5784, &PlayCueBytes::VideoLandingZone},      {5785, &PlayCueBytes::VideoFielder},
    {5951, &PlayCueBytes::RainDelayFlag},         {5952, &PlayCueBytes::GrounderThrowCue},
    {5953, &PlayCueBytes::InfieldChanceCue},      {5962, &PlayCueBytes::PitchLine},
    {5966, &PlayCueBytes::StrikeoutLine},         {5967, &PlayCueBytes::HomeRunLine},
    {5968, &PlayCueBytes::WildPitchLine},         {5969, &PlayCueBytes::BangBangLine},
    {5970, &PlayCueBytes::ExtraBaseHitLine},      {5972, &PlayCueBytes::RunnersGoingLine},
    {5984, &PlayCueBytes::GrounderDescriptionCue}, {5993, &PlayCueBytes::GroundBallErrorCue},
    {6022, &PlayCueBytes::HomeRunMarkerKind},     {6024, &PlayCueBytes::GroundBallCue},
    {6025, &PlayCueBytes::PopUpFielder},          {6026, &PlayCueBytes::VideoViewCode},
    {6027, &PlayCueBytes::RunnerHitByBall},       {6028, &PlayCueBytes::TagUpCueLine},
    {6070, &PlayCueBytes::PopCue},                {6071, &PlayCueBytes::FoulPopCue},
    {6133, &PlayCueBytes::GameTimeHours},         {6134, &PlayCueBytes::GameTimeMinutes},
    {6139, &PlayCueBytes::StrikeoutOrHitBatterCue}, {6140, &PlayCueBytes::WalkOrHitBatterCue},
    {6141, &PlayCueBytes::WalkOrHitBatterCue2},   {6142, &PlayCueBytes::GroundBallCue2},
    {6152, &PlayCueBytes::HitBatterCue},          {6153, &PlayCueBytes::MarkerTarget},
    {6154, &PlayCueBytes::RunnerPlayCue},         {6155, &PlayCueBytes::StrikeoutCue},
    {6156, &PlayCueBytes::WalkCue},               {6157, &PlayCueBytes::WalkCue2},
    {6392, &PlayCueBytes::BattingPlaceBeforePlay}, {6393, &PlayCueBytes::OutsBeforePlay},
    {6440, &PlayCueBytes::PitchingChangeState},   {6441, &PlayCueBytes::PlayErrorCount},
    {6489, &PlayCueBytes::SingleCue},             {6490, &PlayCueBytes::GroundBallCue3},
    {6491, &PlayCueBytes::GroundBallCue4},        {6492, &PlayCueBytes::GroundBallCue5},
    {6534, &PlayCueBytes::BangBangCue},           {6535, &PlayCueBytes::BattingSideBeforePlay},
    {6536, &PlayCueBytes::FieldingSideBeforePlay}, {6537, &PlayCueBytes::PlayedRunnerBase},
    {6542, &PlayCueBytes::StrikeoutCue2},         {6544, &PlayCueBytes::InfieldPlayCue},
    {6545, &PlayCueBytes::OutfieldPlayCue},       {6546, &PlayCueBytes::FlyBallCue},
    {6548, &PlayCueBytes::TripleCue},             {6549, &PlayCueBytes::MarkerFielderSlot},
    {6614, &PlayCueBytes::InjuredPlayer},         {6615, &PlayCueBytes::InjuredPlayerSide},
    {6616, &PlayCueBytes::StealRunner},
};

using Text = std::string PlayByPlayRecord::*;
// A text field with its offset and width in bytes. An empty text is not written, so its slot stays
// zero.
struct TextAt {
  std::size_t at, width;
  Text field;
};
// A slot must end before the next field begins: PriorResultCode takes 30 bytes from 4601, up to
// 4630, and PlayResult starts at 4631.
constexpr TextAt kTexts[] = {
    {2413, 20, &PlayByPlayRecord::PlayContinuation}, {4601, 30, &PlayByPlayRecord::PriorResultCode},
    {4631, 30, &PlayByPlayRecord::PlayResult},       {4672, 5, &PlayByPlayRecord::FoulBallKind},
    {4677, 2, &PlayByPlayRecord::HitDepth},          {4679, 2, &PlayByPlayRecord::BattedBallClass},
    {4682, 15, &PlayByPlayRecord::BattedBallType},   {4697, 15, &PlayByPlayRecord::BallFlightKind},
    {4712, 15, &PlayByPlayRecord::TripleFlightKind}, {4727, 20, &PlayByPlayRecord::HomeRunKind},
    {4752, 2, &PlayByPlayRecord::ErrorNotation},     {5731, 3, &PlayByPlayRecord::BasesAtPlayStart},
    {5948, 3, &PlayByPlayRecord::BasesOccupied},     {5974, 10, &PlayByPlayRecord::FoulBallDetail},
    {6004, 10, &PlayByPlayRecord::PitchApproach},    {6073, 60, &PlayByPlayRecord::InjuryText},
    {6135, 4, &PlayByPlayRecord::GameTimeMinutesText}, {6260, 15, &PlayByPlayRecord::OutfieldDefense},
    {6275, 15, &PlayByPlayRecord::InfieldDefense},
};

using Letter = char PlayByPlayRecord::*;
// A single character at a fixed offset. Unlike a cue it is copied as it is, without clamping.
struct LetterAt {
  std::size_t at;
  Letter field;
};
constexpr LetterAt kLetters[] = {
    {4663, &PlayByPlayRecord::SecondBasemanCoversFirst}, {4664, &PlayByPlayRecord::PitcherCoversFirst},
    {4747, &PlayByPlayRecord::FieldingErrorFlag},        {5786, &PlayByPlayRecord::BuntOn},
    {5787, &PlayByPlayRecord::PickoffOn},                {5954, &PlayByPlayRecord::RunnerSafe},
    {6014, &PlayByPlayRecord::StealCalled},              {6019, &PlayByPlayRecord::IntentionalWalkOn},
    {6020, &PlayByPlayRecord::GroundBallPlayFlag},       {6021, &PlayByPlayRecord::GroundBallOutFlag},
    {6072, &PlayByPlayRecord::PitchType},                {6543, &PlayByPlayRecord::LineOutFlag},
    {6547, &PlayByPlayRecord::FieldersConvergeFlag},
};

// Saturates instead of wrapping: 300 is stored as 255 and -5 as 0. A negative value therefore
// cannot travel in a one-byte field.
std::uint8_t Byte(int v) { return static_cast<std::uint8_t>(std::clamp(v, 0, 255)); }
// Saturates to a signed 16-bit value, so 40000 is stored as 32767 rather than turning negative.
std::int16_t Word(int v) { return static_cast<std::int16_t>(std::clamp(v, -32768, 32767)); }
// Changes an int to an index without a check; a negative value would become a huge one, so the
// caller must have its range settled first.
std::size_t U(int v) { return static_cast<std::size_t>(v); }

// Stores count entries, starting at a[from], as single bytes from b[at] on. Nothing is
// bounds-checked: from + count must stay within N and at + count within the record. Arrays whose
// entry 0 is not sent pass from as 1.
template <std::size_t N>
void PutBytes(Bytes& b, std::size_t at, const std::array<int, N>& a, std::size_t from, std::size_t count) {
  for (std::size_t i = 0; i < count; ++i) b[at + i] = Byte(a[from + i]);
}
// The reverse of PutBytes, to be called with the same at, from and count. Entries come back as
// 0..255, and those outside the copied range keep their values.
template <std::size_t N>
void TakeBytes(const Bytes& b, std::size_t at, std::array<int, N>& a, std::size_t from, std::size_t count) {
  for (std::size_t i = 0; i < count; ++i) a[from + i] = b[at + i];
}
// An empty flag travels as a blank, so the record holds a character for it and Letter() is not
// asked of an empty flag.
char LetterOf(const Flag& f) { return f.empty() ? ' ' : f.Letter(); }
// A value from the peer outside the range the game indexes by is none.
int Within(int v, int low, int high) { return v >= low && v <= high ? v : 0; }
// The field animation's codes: a thrown ball rolling on to fielder n is 400 + n.
int AnimationCodeTaken(int code) { return code >= 410 && code <= 499 ? 0 : code; }
// The receiver compares with 'Y', so any other character is read as off.
char YesNo(bool on) { return on ? 'Y' : 'N'; }

}  // namespace

// Turns a screen position into a base number 1..4, or 0 when its top matches no base. The record
// sends this number so that the receiver can place the figure from its own base coordinates.
int BaseCodeOf(int left, int top) {
  // The exact match goes first, since the top alone cannot tell apart bases drawn at the same
  // height. The second accepted left, 100 less, is where ApplyPlayByPlay places a fielder beside a
  // base.
  for (int base = 1; base <= 4; ++base)
    if (top == BaseScreenTop(base) && (left == BaseScreenLeft(base) || left == BaseScreenLeft(base) - 100)) return base;
  // With no match on the left, the height decides, and the lowest base number wins among equals.
  for (int base = 1; base <= 4; ++base)
    if (top == BaseScreenTop(base)) return base;
  return 0;
}

// The record has two bytes for the depth. A shorter or empty text passes unchanged, and "L+" keeps
// the plus that CameraViewCode looks for.
std::string TravellingDepth(const std::string& depth) { return depth.substr(0, 2); }

// Writes the record at fixed offsets. Lines, fielders and runners count from 1 in the arrays but
// from 0 in the layout, hence the n - 1, f - 1 and k - 1 throughout.
Bytes EncodePlayByPlay(const PlayByPlayRecord& r) {
  // Starting from zeros gives a definite value to bytes that no field claims, such as 2..11, and
  // to the slots of empty texts.
  Bytes b(kPlayByPlayRecordSize, 0);
  PutI16(b, 0, Word(r.EditionYear));
  b[12] = Byte(r.PlayLineCount);
  for (std::size_t n = 1; n <= kNetPlayLines; ++n)
    if (!r.PlayLines[n].empty()) PutText(b, 13 + 60 * (n - 1), 60, r.PlayLines[n]);
  b[2433] = Byte(r.BaseCoachSide);
  b[2434] = Byte(r.BallsBeforePitch);
  b[2435] = Byte(r.StrikesBeforePitch);
  b[2436] = Byte(r.PitchSpeed);
  b[2437] = Byte(r.Balls);
  b[2438] = Byte(r.Strikes);
  for (std::size_t n = 1; n <= kNetPlayLines; ++n) {
    PutI16(b, 2439 + 2 * (n - 1), Word(r.LineAnimationCode[n]));
    for (std::size_t f = 1; f <= 9; ++f) {
      const std::size_t i = (n - 1) * 9 + (f - 1);
      PutI16(b, 2519 + 2 * i, Word(r.LineFielderLeft[n][f]));
      PutI16(b, 3239 + 2 * i, Word(r.LineFielderTop[n][f]));
    }
    for (std::size_t k = 1; k <= 4; ++k) {
      const std::size_t i = (n - 1) * 4 + (k - 1);
      PutI16(b, 3959 + 2 * i, Word(r.LineRunnerLeft[n][k]));
      PutI16(b, 4279 + 2 * i, Word(r.LineRunnerTop[n][k]));
    }
    PutI16(b, 5788 + 2 * (n - 1), Word(r.LineBallTargetLeft[n]));
    PutI16(b, 5868 + 2 * (n - 1), Word(r.LineBallTargetTop[n]));
  }
  for (const TextAt& t : kTexts)
    if (!(r.*t.field).empty()) PutText(b, t.at, t.width, r.*t.field);
  for (const LetterAt& l : kLetters) b[l.at] = static_cast<std::uint8_t>(r.*l.field);
  for (const CueAt& c : kCues) b[c.at] = Byte(r.cues.*c.field);
  PutI16(b, 4661, Word(r.BallLocation));
  // Entries 1..7 fill 4665..4671, right up to FoulBallKind at 4672.
  PutBytes(b, 4665, r.RunnerOnBase, 1, 7);
  PutI16(b, 4748, Word(r.VideoBallTop));
  PutI16(b, 4750, Word(r.VideoBallLeft));
  // Three tables of 51 bytes lie back to back, entry 0 included, and end at 4907, where the
  // volumes begin.
  PutBytes(b, 4754, r.LineFieldSound, 0, 51);
  PutBytes(b, 4805, r.LineSoundCue, 0, 51);
  PutBytes(b, 4856, r.LineUmpireSound, 0, 51);
  // Each volume takes 8 bytes, so 51 of them span 408 and the second table starts at 4907 + 408 =
  // 5315. The credits take two bytes each.
  for (std::size_t n = 0; n <= 50; ++n) {
    PutF64(b, 4907 + 8 * n, r.LineSoundVolume[n]);
    PutF64(b, 5315 + 8 * n, r.LineExtraVolume[n]);
    PutI16(b, 6158 + 2 * n, Word(r.LineFieldingCredit[n]));
  }
  PutI16(b, 5955, Word(r.HomeRunDistance));
  PutBytes(b, 5957, r.RunnerDestination, 0, 5);
  PutBytes(b, 5963, r.ThrowLineNumbers, 1, 3);
  PutF64(b, 5985, r.BattedBallVariation);
  PutBytes(b, 5994, r.RecentPitchSpeeds, 0, 10);
  PutBytes(b, 6015, r.RunnerGoing, 1, 4);
  PutBytes(b, 6029, r.LineAdvanceFlag, 0, 41);
  PutBytes(b, 6290, r.LineLabelFielder, 0, 51);
  PutBytes(b, 6341, r.LineLabelFielder2, 0, 51);
  PutI16(b, 6397, Word(r.DoublePlayChance));
  PutBytes(b, 6399, r.LineFielder, 0, 41);
  PutBytes(b, 6442, r.LineThrowFielder, 0, 41);
  PutBytes(b, 6493, r.LineThrowBase, 0, 41);
  PutBytes(b, 6538, r.RunnerAtPlayStart, 0, 4);
  // Both snapshots already hold bytes and are copied whole. The first must be 33 entries long to
  // end at 6584, where the second begins, and the second 30 to end at the cue at 6614.
  std::copy(r.BattingOrderSnapshot.begin(), r.BattingOrderSnapshot.end(), b.begin() + 6551);
  std::copy(r.PlacePositionSnapshot.begin(), r.PlacePositionSnapshot.end(), b.begin() + 6584);
  return b;
}

// Mirrors EncodePlayByPlay offset by offset. Numbers are returned as they were sent; the range
// checks wait until ApplyPlayByPlay.
PlayByPlayRecord DecodePlayByPlay(const Bytes& b) {
  PlayByPlayRecord r;
  // This one check covers the fixed offsets read below. A short buffer yields a default record
  // with no error signal, while bytes beyond the record size are ignored.
  if (b.size() < kPlayByPlayRecordSize) return r;
  r.EditionYear = GetI16(b, 0);
  r.PlayLineCount = b[12];
  for (std::size_t n = 1; n <= kNetPlayLines; ++n) r.PlayLines[n] = Trim(GetText(b, 13 + 60 * (n - 1), 60));
  r.BaseCoachSide = b[2433];
  r.BallsBeforePitch = b[2434];
  r.StrikesBeforePitch = b[2435];
  r.PitchSpeed = b[2436];
  r.Balls = b[2437];
  r.Strikes = b[2438];
  for (std::size_t n = 1; n <= kNetPlayLines; ++n) {
    r.LineAnimationCode[n] = GetI16(b, 2439 + 2 * (n - 1));
    for (std::size_t f = 1; f <= 9; ++f) {
      const std::size_t i = (n - 1) * 9 + (f - 1);
      r.LineFielderLeft[n][f] = GetI16(b, 2519 + 2 * i);
      r.LineFielderTop[n][f] = GetI16(b, 3239 + 2 * i);
    }
    for (std::size_t k = 1; k <= 4; ++k) {
      const std::size_t i = (n - 1) * 4 + (k - 1);
      r.LineRunnerLeft[n][k] = GetI16(b, 3959 + 2 * i);
      r.LineRunnerTop[n][k] = GetI16(b, 4279 + 2 * i);
    }
    r.LineBallTargetLeft[n] = GetI16(b, 5788 + 2 * (n - 1));
    r.LineBallTargetTop[n] = GetI16(b, 5868 + 2 * (n - 1));
  }
  for (const TextAt& t : kTexts) r.*t.field = Trim(GetText(b, t.at, t.width));
  for (const LetterAt& l : kLetters) r.*l.field = static_cast<char>(b[l.at]);
  for (const CueAt& c : kCues) r.cues.*c.field = b[c.at];
  r.BallLocation = GetI16(b, 4661);
  TakeBytes(b, 4665, r.RunnerOnBase, 1, 7);
  r.VideoBallTop = GetI16(b, 4748);
  r.VideoBallLeft = GetI16(b, 4750);
  TakeBytes(b, 4754, r.LineFieldSound, 0, 51);
  TakeBytes(b, 4805, r.LineSoundCue, 0, 51);
  TakeBytes(b, 4856, r.LineUmpireSound, 0, 51);
  for (std::size_t n = 0; n <= 50; ++n) {
    r.LineSoundVolume[n] = GetF64(b, 4907 + 8 * n);
    r.LineExtraVolume[n] = GetF64(b, 5315 + 8 * n);
    r.LineFieldingCredit[n] = GetI16(b, 6158 + 2 * n);
  }
  r.HomeRunDistance = GetI16(b, 5955);
  TakeBytes(b, 5957, r.RunnerDestination, 0, 5);
  TakeBytes(b, 5963, r.ThrowLineNumbers, 1, 3);
  r.BattedBallVariation = GetF64(b, 5985);
  TakeBytes(b, 5994, r.RecentPitchSpeeds, 0, 10);
  TakeBytes(b, 6015, r.RunnerGoing, 1, 4);
  TakeBytes(b, 6029, r.LineAdvanceFlag, 0, 41);
  TakeBytes(b, 6290, r.LineLabelFielder, 0, 51);
  TakeBytes(b, 6341, r.LineLabelFielder2, 0, 51);
  r.DoublePlayChance = GetI16(b, 6397);
  TakeBytes(b, 6399, r.LineFielder, 0, 41);
  TakeBytes(b, 6442, r.LineThrowFielder, 0, 41);
  TakeBytes(b, 6493, r.LineThrowBase, 0, 41);
  TakeBytes(b, 6538, r.RunnerAtPlayStart, 0, 4);
  // The counts 33 and 30 are spelled out here, whereas the encoder takes them from the arrays, so
  // resizing a snapshot means changing these too.
  std::copy_n(b.begin() + 6551, 33, r.BattingOrderSnapshot.begin());
  std::copy_n(b.begin() + 6584, 30, r.PlacePositionSnapshot.begin());
  return r;
}

// Builds the message as the padded keyword, the binary record and a filler up to the keyword's
// length.
std::string PlayByPlayMessage(const PlayByPlayRecord& r) {
  const Bytes record = EncodePlayByPlay(r);
  // Built from a byte range because the record contains zeros, at which a construction from a C
  // string would stop.
  std::string block(record.begin(), record.end());
  std::string message = PadField(KeywordOf(NetKey::PlayByPlay).text, kNetHeaderLength) + block;
  // Besides filling, resize would cut a longer message, so the keyword's length must cover the
  // header plus the whole record.
  message.resize(KeywordOf(NetKey::PlayByPlay).length, '*');
  return message;
}

// Gathers the record from the running game, which must exist. Fields not set here go out with the
// record's defaults.
PlayByPlayRecord PlayByPlayOf(Program& p) {
  GameState& g = *p.game;
  const PlayDriverState& d = g.driver;
  PlayByPlayRecord r;
  r.EditionYear = p.session.EditionYear;
  r.PlayLineCount = std::clamp(g.PlayLineCount, 0, 255);
  // The count above is limited only by its byte, but texts stop at kNetPlayLines. With a limit of
  // 40, a play of 45 lines sends 45 as its count and 40 texts, and the receiver cuts the count to
  // 40.
  const int lines = std::min(g.PlayLineCount, kNetPlayLines);
  for (int n = 1; n <= lines; ++n) r.PlayLines[U(n)] = g.PlayLines[U(n)];
  r.PlayContinuation = g.PlayContinuation.Text();
  r.BaseCoachSide = g.play.runners.BaseCoachDecidingSide;
  r.BallsBeforePitch = d.BallsBeforePitch;
  r.StrikesBeforePitch = d.StrikesBeforePitch;
  r.PitchSpeed = g.pitchEvents.PitchSpeed;
  r.Balls = g.Balls;
  r.Strikes = g.Strikes;
  // Positions and animation codes are sent for all kNetPlayLines lines, even those beyond the
  // play's line count, as the receiver reads them the same way.
  for (int n = 1; n <= kNetPlayLines; ++n) {
    const PlayLinePresentation& l = g.LinePresentation[U(n)];
    r.LineAnimationCode[U(n)] = l.LineAnimationCode;
    // The line's one fielder move belongs to its fielder (the first when none is named).
    const std::size_t fielder = l.LineFielder >= 1 && l.LineFielder <= 9 ? U(l.LineFielder) : 1;
    r.LineFielderLeft[U(n)][fielder] = l.LineFielderLeft;
    // The two fields of a position differ in kind: left carries the screen coordinate, while top
    // carries the base number from BaseCodeOf. The receiver places the figure by that number
    // alone.
    r.LineFielderTop[U(n)][fielder] = BaseCodeOf(l.LineFielderLeft, l.LineFielderTop);
    // A line holds one runner move, which goes into slot 1; slots 2..4 keep their defaults.
    r.LineRunnerLeft[U(n)][1] = l.LineRunnerLeft;
    r.LineRunnerTop[U(n)][1] = BaseCodeOf(l.LineRunnerLeft, l.LineRunnerTop);
    r.LineBallTargetLeft[U(n)] = l.LineBallTargetLeft;
    r.LineBallTargetTop[U(n)] = BaseCodeOf(l.LineBallTargetLeft, l.LineBallTargetTop);
  }
  for (int n = 1; n <= lines; ++n) {
    const PlayLinePresentation& l = g.LinePresentation[U(n)];
    r.LineFieldSound[U(n)] = l.LineFieldSound;
    r.LineSoundCue[U(n)] = l.LineSoundCue;
    r.LineUmpireSound[U(n)] = l.LineUmpireSound;
    r.LineSoundVolume[U(n)] = l.LineSoundVolume;
    // The record's name differs from the game's: the credit field carries the fielding highlight,
    // and below, the label field carries the ejection marker. ApplyPlayByPlay reverses both
    // pairings.
    r.LineFieldingCredit[U(n)] = l.LineFieldingHighlight;
    r.LineFielder[U(n)] = l.LineFielder;
    r.LineThrowFielder[U(n)] = l.LineThrowFielder;
    r.LineThrowBase[U(n)] = l.LineThrowBase;
    r.LineLabelFielder[U(n)] = l.LineEjectionMarker;
  }
  r.cues.PitcherSplit = g.PitcherSplit;
  r.cues.PlayFielder = g.play.FielderPosition;
  r.PriorResultCode = g.play.PriorResultCode.Text();
  r.PlayResult = g.PlayResult.Text();
  r.BallLocation = g.BallLocation;
  r.SecondBasemanCoversFirst = LetterOf(g.play.SecondBasemanCoveringFirst);
  r.PitcherCoversFirst = LetterOf(g.play.PitcherCoveringFirst);
  // The record has room for entries up to 7, but just the four from the game are filled.
  for (int s = 1; s <= 4; ++s) r.RunnerOnBase[U(s)] = g.Runners.RunnerOnBase(s);
  r.HitDepth = TravellingDepth(g.HitDepth);
  r.BattedBallType = g.play.BattedBallType;
  r.BallFlightKind = g.play.BallFlightKind.Text();
  r.FieldingErrorFlag = LetterOf(g.play.FieldingErrorFlag);
  r.ErrorNotation = g.ErrorNotation;
  r.cues.VideoChalkboardOn = GamePreferences(p).Get(setting::VideoChalkboardOn);
  r.cues.PlayCallBoxLayout = GamePreferences(p).Get(setting::PlayCallBoxLayout);
  r.BuntOn = YesNo(g.BuntOn);
  r.PickoffOn = LetterOf(g.play.PickoffThrowCalled);
  r.BasesOccupied = g.BasesOccupied.Text();
  r.BasesAtPlayStart = d.PlayStartBases.Text();
  r.RunnerSafe = LetterOf(g.play.RunnerSafe);
  r.HomeRunDistance = g.play.HomeRunDistance;
  for (int k = 1; k <= 3; ++k) r.RunnerDestination[U(k)] = g.play.runners.RunnerDestination[U(k)];
  for (int k = 1; k <= 3; ++k) r.ThrowLineNumbers[U(k)] = g.play.ThrowLineNumbers[U(k)];
  r.cues.HomeRunLine = g.play.hits.HomeRunLineNumber;
  r.PitchApproach = g.PitchApproach.Text();
  r.StealCalled = YesNo(g.StealCalled);
  for (int k = 1; k <= 4; ++k) r.RunnerGoing[U(k)] = g.RunnerGoing[U(k)];
  r.IntentionalWalkOn = YesNo(g.IntentionalWalkOn);
  // The first letter may be read only from a non-empty text, so an empty pitch type goes out as
  // 'F'.
  r.PitchType = g.pitchEvents.PitchType.empty() ? 'F' : g.pitchEvents.PitchType[0];
  r.OutfieldDefense = g.OutfieldDefense.Text();
  r.InfieldDefense = g.InfieldDefense.Text();
  r.DoublePlayChance = g.play.DoublePlayChance;
  r.LineOutFlag = LetterOf(g.play.LineOutThreeWay);
  r.cues.MarkerFielderSlot = g.play.MarkerFielderSlot;
  for (int k = 1; k <= 3; ++k) r.RunnerAtPlayStart[U(k)] = g.RunnerAtPlayStart[U(k)];
  r.cues.BattingSideBeforePlay = g.PlayStartBattingSide;
  r.cues.FieldingSideBeforePlay = g.PlayStartFieldingSide;
  r.cues.OutsBeforePlay = d.PlayStartOuts;
  for (int s = 1; s <= 2; ++s) {
    // Each side has a stride of 11 with its entry 0 unused: side 1 fills 1..10 and side 2 fills
    // 12..21, so side 2, place 3 is entry 14.
    for (int place = 1; place <= 10; ++place) r.BattingOrderSnapshot[U(11 * s + place - 11)] = Byte(g.BattingOrder[U(s)][U(place)]);
    // Here the stride is 10, so side 2, place 3 is entry 13.
    for (int place = 1; place <= 9; ++place)
      r.PlacePositionSnapshot[U(10 * s + place - 10)] = Byte(g.BattingOrderPosition[U(s)][U(place)]);
  }
  return r;
}

// Writes a received record into the game. The line presentations are cleared first, then positions
// are set for every network line, then texts and sounds up to the line count. Numbers used as
// indexes are checked here because the decoder passes them on raw; one out of range becomes 0 and
// is not moved to the nearest limit.
void ApplyPlayByPlay(Program& p, const PlayByPlayRecord& r) {
  GameState& g = *p.game;
  PlayDriverState& d = g.driver;
  // Positions and animation codes of every line start from nothing.
  for (int n = 1; n < kMaxPlayLines; ++n) {
    PlayLinePresentation& l = g.LinePresentation[U(n)];
    l = PlayLinePresentation{};
  }
  // Cleared whole because the later loop sets entries 1..3 only.
  g.play.runners.RunnerDestination = {};
  for (int n = 1; n <= kNetPlayLines; ++n) {
    PlayLinePresentation& l = g.LinePresentation[U(n)];
    for (int f = 1; f <= 9; ++f) {
      const int k = r.LineFielderTop[U(n)][U(f)];
      // A code outside 1..4 means no move. Skipping it leaves the cleared position, which is why
      // the reset above has to come first.
      if (k < 1 || k > 4) continue;
      // The position is rebuilt from the base number, with the fielder 100 to the left of the
      // base. If several fielders of a line carry a code, the last one wins, since the line keeps
      // a single move.
      l.LineFielderTop = BaseScreenTop(k);
      l.LineFielderLeft = BaseScreenLeft(k) - 100;
    }
    for (int s = 1; s <= 4; ++s) {
      const int k = r.LineRunnerTop[U(n)][U(s)];
      if (k < 1 || k > 4) continue;
      // A runner or a ball goes to the base's own coordinates, without the fielder's shift of 100.
      l.LineRunnerTop = BaseScreenTop(k);
      l.LineRunnerLeft = BaseScreenLeft(k);
    }
    const int ball = r.LineBallTargetTop[U(n)];
    if (ball >= 1 && ball <= 4) {
      l.LineBallTargetTop = BaseScreenTop(ball);
      l.LineBallTargetLeft = BaseScreenLeft(ball);
    }
    // Code 409 passes as fielder 9, while 410..499 would name a fielder beyond 9 and becomes 0.
    // Codes outside that span are kept.
    l.LineAnimationCode = AnimationCodeTaken(r.LineAnimationCode[U(n)]);
    l.LineFielder = Within(r.LineFielder[U(n)], 0, 9);
    l.LineThrowBase = Within(r.LineThrowBase[U(n)], 0, 4);
  }
  // The limit keeps the loop below within the lines the record holds, whatever count was sent.
  g.PlayLineCount = std::min(r.PlayLineCount, kNetPlayLines);
  for (int n = 1; n <= g.PlayLineCount; ++n) {
    PlayLinePresentation& l = g.LinePresentation[U(n)];
    g.PlayLines[U(n)] = Trim(r.PlayLines[U(n)]);
    l.LineFieldSound = r.LineFieldSound[U(n)];
    l.LineSoundCue = r.LineSoundCue[U(n)];
    l.LineUmpireSound = r.LineUmpireSound[U(n)];
    l.LineSoundVolume = r.LineSoundVolume[U(n)];
    l.LineFieldingHighlight = r.LineFieldingCredit[U(n)];
    const int ejected = r.LineLabelFielder[U(n)];
    // The marker 100 is a value of its own and must get past the 0..9 check: 100 stays, 7 stays,
    // 42 becomes 0.
    l.LineEjectionMarker = ejected == 100 ? 100 : Within(ejected, 0, 9);
    l.LineThrowFielder = Within(r.LineThrowFielder[U(n)], 0, 9);
  }
  g.PlayContinuation = r.PlayContinuation;
  g.play.runners.BaseCoachDecidingSide = r.BaseCoachSide;
  d.BallsBeforePitch = r.BallsBeforePitch;
  d.StrikesBeforePitch = r.StrikesBeforePitch;
  g.pitchEvents.PitchSpeed = r.PitchSpeed;
  g.pitchEvents.PitchType = std::string(1, r.PitchType);
  // Four balls become 0 here, not 3, and three strikes likewise become 0.
  g.Balls = Within(r.Balls, 0, 3);
  g.Strikes = Within(r.Strikes, 0, 2);
  // Anything but 1 counts as 2, so the split is one of these two values even if the byte is
  // damaged.
  g.PitcherSplit = r.cues.PitcherSplit == 1 ? 1 : 2;
  // Only the upper limit is tested because a decoded cue comes from an unsigned byte and cannot be
  // below 0.
  g.play.FielderPosition = r.cues.PlayFielder <= 9 ? r.cues.PlayFielder : 0;
  g.play.PriorResultCode = r.PriorResultCode;
  g.PlayResult = r.PlayResult;
  // The location names a spot of the park's tables (0..99).
  g.BallLocation = Within(r.BallLocation, 0, 99);
  g.play.SecondBasemanCoveringFirst = Flag(r.SecondBasemanCoversFirst);
  g.play.PitcherCoveringFirst = Flag(r.PitcherCoversFirst);
  // A runner entry outside a roster is nobody.
  for (int s = 1; s <= 4; ++s) g.Runners.RunnerOnBase(s) = r.RunnerOnBase[U(s)] >= 1 && r.RunnerOnBase[U(s)] <= 100 ? r.RunnerOnBase[U(s)] : 0;
  for (int k = 1; k <= 3; ++k) {
    // Destinations are limited to 0..4 and the runners at the start of the play to roster entries
    // up to 100, with 0 for none.
    g.play.runners.RunnerDestination[U(k)] = Within(r.RunnerDestination[U(k)], 0, 4);
    g.RunnerAtPlayStart[U(k)] = Within(r.RunnerAtPlayStart[U(k)], 0, 100);
  }
  g.HitDepth = r.HitDepth;
  g.play.BattedBallType = r.BattedBallType;
  g.play.BallFlightKind = r.BallFlightKind;
  g.play.FieldingErrorFlag = Flag(r.FieldingErrorFlag);
  g.ErrorNotation = r.ErrorNotation;
  g.BuntOn = r.BuntOn == 'Y';
  g.play.PickoffThrowCalled = Flag(r.PickoffOn);
  g.BasesOccupied = Bases::FromText(r.BasesOccupied);
  d.PlayStartBases = Bases::FromText(r.BasesAtPlayStart);
  g.play.RunnerSafe = Flag(r.RunnerSafe);
  g.play.HomeRunDistance = r.HomeRunDistance;
  // These numbers refer to lines of this play, so one beyond the network's line limit is dropped
  // to 0.
  for (int k = 1; k <= 3; ++k) g.play.ThrowLineNumbers[U(k)] = Within(r.ThrowLineNumbers[U(k)], 0, kNetPlayLines);
  g.play.hits.HomeRunLineNumber = Within(r.cues.HomeRunLine, 0, kNetPlayLines);
  g.PitchApproach = r.PitchApproach;
  g.StealCalled = r.StealCalled == 'Y';
  // Only an exact 1 counts as going; other byte values become 0.
  for (int k = 1; k <= 4; ++k) g.RunnerGoing[U(k)] = r.RunnerGoing[U(k)] == 1 ? 1 : 0;
  g.IntentionalWalkOn = r.IntentionalWalkOn == 'Y';
  g.OutfieldDefense = r.OutfieldDefense;
  g.InfieldDefense = r.InfieldDefense;
  g.play.DoublePlayChance = r.DoublePlayChance;
  g.play.LineOutThreeWay = Flag(r.LineOutFlag);
  g.play.MarkerFielderSlot = Within(r.cues.MarkerFielderSlot, 0, 100);
  // The zoom is not part of the record and is reset with each play taken.
  g.ZoomMode = 0;
}

// Chooses view 4 or 6 from the result, location and fielder, or returns 0 when no rule gives a
// view. Random numbers are drawn only for a fly out whose depth starts with "L" but not "L+", so
// other plays leave the generator's sequence untouched.
int CameraViewCode(const CameraFacts& f, RandomSource& rng) {
  const int hand = f.PitcherSplit == 1 ? 4 : 6;
  // Locations 64, 1 and 8 follow the split, the first group is 4 regardless of it, and unlisted
  // ones are 6. With split 2, location 64 gives 6 and location 43 gives 4.
  auto byLocation = [&](int loc) {
    switch (loc) {
      case 89: case 9: case 90: case 4: case 3: case 43: case 30: return 4;
      case 64: case 1: case 8: return hand;
      default: return 6;
    }
  };
  const std::string& r = f.PlayResult;
  // Fielder 9 gives 4 for either split, but fielder 8 gives 4 only with split 2. That is the
  // reverse of hand above, so hand cannot be used here.
  if (r == "HR") return f.PlayFielder == 9 || (f.PlayFielder == 8 && f.PitcherSplit == 2) ? 4 : 6;
  if (r == "FO") {
    // rfind with position 0 tests only the start of the text. "L+" has to be ruled out before the
    // plain "L" test, which it would also meet.
    bool deep = f.HitDepth.rfind("L+", 0) == 0;
    if (!deep && f.HitDepth.rfind("L", 0) == 0) {
      // Both draws are made before either is tested, so this branch uses up two numbers whatever
      // the first one is. The play counts as deep when a is 1 and b reaches the arm value, so a
      // higher arm makes it rarer.
      const int a = RandomInt(rng, 2);
      const int b = RandomInt(rng, 10);
      deep = a == 1 && b >= f.OutfieldArm;
    }
    return deep ? byLocation(f.BallLocation) : 0;
  }
  if (r == "D") {
    const int view = byLocation(f.BallLocation);
    const std::string& k = f.BallFlightKind;
    // These four flight kinds suppress the view even where the location has one; the texts must
    // match exactly.
    return k == "HUSTLE" || k == "GROUND" || k == "IF-COLLISION" || k == "LINEDRIVE" ? 0 : view;
  }
  if (r == "T") {
    switch (f.BallLocation) {
      case 70: case 7: case 78: case 50: case 5: case 56: case 8: case 89: case 64: case 1: case 4:
        // For these locations a triple needs the flag or a nonzero cue to get a view. Location 7
        // with neither gives 0, while location 43 below gives 4 regardless. Location 4 is in this
        // group too, unlike in byLocation.
        return f.ExtraBaseHitFlag || f.TripleCue != 0 ? 6 : 0;
      case 9: case 90: case 3: case 43: case 30: return 4;
      default: return 6;
    }
  }
  return 0;
}

// Play values come from the record, but the fielding side and its lineup come from the game as it
// stands, so call this while that side is still the one that fielded the play.
CameraFacts CameraFactsOf(Program& p, const PlayByPlayRecord& r) {
  GameState& g = *p.game;
  CameraFacts f;
  f.PlayResult = r.PlayResult;
  f.HitDepth = r.HitDepth;
  f.BallFlightKind = r.BallFlightKind;
  f.PlayFielder = r.cues.PlayFielder;
  f.PitcherSplit = r.cues.PitcherSplit;
  f.BallLocation = r.BallLocation;
  f.TripleCue = r.cues.TripleCue;
  const int fs = g.FieldingSide;
  // Side and position are checked before they index the lineup. If either is out of range, or the
  // roster entry found is outside 1..100, the arm keeps its default.
  if (fs >= 1 && fs <= 2 && f.PlayFielder >= 1 && f.PlayFielder <= 9) {
    const int player = g.PlayerAtPosition[U(fs)][U(f.PlayFielder)];
    if (player >= 1 && player <= 100) f.OutfieldArm = SidePlayer(p, fs, player).OutfieldArm;
  }
  return f;
}

// An empty result means the editions match and play may go on; otherwise it is the text to show,
// naming this computer's own edition.
std::string EditionRefusal(int hostEdition, int ownEdition) {
  if (hostEdition == ownEdition) return std::string();
  // A number that is not negative gets a blank where a minus sign would stand. Edition 5 thus
  // reads "the  5 game" with two blanks, and -1 reads "the -1 game" with one.
  const std::string year = (ownEdition >= 0 ? " " : "") + std::to_string(ownEdition);
  return "Incompatible Game Editions! Your opponent is NOT running the " + year + " game. Game screen will be closed.";
}

}  // namespace bb
