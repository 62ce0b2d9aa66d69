/*
 * Keeps the fixed titles of the narrated situations and hands them out by situation number. The
 * literals sit in one table whose index is the situation number, with an empty text at 0 so that
 * no number has to be shifted. The first lookup copies them into a vector of strings that lasts
 * until the program ends; later lookups do a range test and an index. Nothing is read from disk
 * and no program state is touched, so a lookup depends on its number alone.
 */
#include "store/catalog/phrases.h"

#include <vector>

namespace bb {
namespace {

// Titles of the narrated situations 1..402 (index 0 is empty).
constexpr const char* kSituationTitles[kPhraseTitleCount + 1] = {
    "",
    "back to the mound",  // 1
    "behind home plate",  // 2
    "to first",  // 3
    "to second",  // 4
    "to third",  // 5
    "to short",  // 6
    "to left",  // 7
    "to center",  // 8
    "to right",  // 9
    "down the 3rd base line",  // 10
    "between 3rd and short",  // 11
    "up the middle",  // 12
    "between 1st and 2nd",  // 13
    "down the first base line",  // 14
    "down the left field line",  // 15
    "to left center",  // 16
    "to right center",  // 17
    "down the right field line",  // 18
    "popped up",  // 19
    "hard grounder",  // 20
    "grounded",  // 21
    "slow roller",  // 22
    "deep fly ball",  // 23
    "fly ball",  // 24
    "shallow fly ball",  // 25
    "foul territory",  // 26
    "near the dugout",  // 27
    "near the backstop",  // 28
    "out of play",  // 29
    "foul ball",  // 30
    "giving chase",  // 31
    "dives",  // 32
    "and makes a great catch!",  // 33
    "and makes the catch",  // 34
    "is under it",  // 35
    "behind first",  // 36
    "behind third",  // 37
    "he can't come up with it",  // 38
    "leans over",  // 39
    "line drive",  // 40
    "near the railing",  // 41
    "he's got it!",  // 42
    "it's gone if it's fair",  // 43
    "gone!",  // 44
    "he dropped it!",  // 45
    "on the track",  // 46
    "it almost hit him",  // 47
    "going back",  // 48
    "comes in",  // 49
    "coming in",  // 50
    "going for it",  // 51
    "can only watch that one!",  // 52
    "way out of here!",  // 53
    "it's got a chance to go",  // 54
    "not deep",  // 55
    "well hit",  // 56
    "way back",  // 57
    "swings",  // 58
    "that will be extra bases",  // 59
    "all the way to the wall",  // 60
    "it's in the corner",  // 61
    "it's in the gap",  // 62
    "caught by",  // 63
    "leaps",  // 64
    "it's over his head",  // 65
    "he dives",  // 66
    "over the head of",  // 67
    "it falls in",  // 68
    "base hit",  // 69
    "fields it",  // 70
    "he can't get it",  // 71
    "ball high",  // 72
    "ball low",  // 73
    "ball inside",  // 74
    "ball outside",  // 75
    "swing and a miss",  // 76
    "called strike three",  // 77
    "low and away",  // 78
    "high and away",  // 79
    "low and inside",  // 80
    "high and inside",  // 81
    "the pitch from",  // 82
    "kicks and throws",  // 83
    "the first pitch from",  // 84
    "the first pitch to",  // 85
    "checks the runner at first",  // 86
    "checks the runners",  // 87
    "checks the runner",  // 88
    "strikeout",  // 89
    "he walked",  // 90
    "fair ball",  // 91
    "it skipped past him",  // 92
    "hits a slow roller",  // 93
    "hits a ground ball",  // 94
    "hits a hard grounder",  // 95
    "hits a shallow fly ball",  // 96
    "hits a fly ball",  // 97
    "hits a deep fly ball",  // 98
    "squares to bunt",  // 99
    "he fouls it off",  // 100
    "he misses the bunt",  // 101
    "bunted on the ground",  // 102
    "charges",  // 103
    "bare hands it",  // 104
    "it's a beauty!",  // 105
    "his only play is to first",  // 106
    "to retire the side",  // 107
    "moves to second",  // 108
    "moves to third",  // 109
    "the throw goes into left field",  // 110
    "the throw goes into center field",  // 111
    "the throw goes into right field",  // 112
    "they'll never get him",  // 113
    "it'll be close",  // 114
    "he's dead",  // 115
    "it's in the dirt",  // 116
    "way inside",  // 117
    "way outside",  // 118
    "all the way to the backstop",  // 119
    "can't handle it",  // 120
    "it gets past",  // 121
    "wild pitch",  // 122
    "passed ball",  // 123
    "he balked",  // 124
    "towards first",  // 125
    "towards third",  // 126
    "towards the mound",  // 127
    "in front of the plate",  // 128
    "will get a free pass",  // 129
    "drifts to his left",  // 130
    "drifts to his right",  // 131
    "he's under it",  // 132
    "and then he dropped it!",  // 133
    "at the wall",  // 134
    "off the wall!",  // 135
    "around third",  // 136
    "it falls in for a base hit",  // 137
    "in time",  // 138
    "double play",  // 139
    "over to first",  // 140
    "now batting",  // 141
    "steps in against",  // 142
    "will lead off the inning",  // 143
    "is on deck",  // 144
    "if he gets on",  // 145
    "hitting just",  // 146
    "hitting a solid",  // 147
    "gets the sign from",  // 148
    "he shakes that one off",  // 149
    "now he's got one he likes",  // 150
    "takes the mound for",  // 151
    "making his first start of the year",  // 152
    "fielded by",  // 153
    "they'll never get",  // 154
    "that's a base hit for",  // 155
    "bang-bang play",  // 156
    "he throws to first",  // 157
    "he'll have to hurry",  // 158
    "throws to first",  // 159
    "won't even make a throw",  // 160
    "beat the throw",  // 161
    "not in time",  // 162
    "beat the relay",  // 163
    "safe!",  // 164
    "he throws to",  // 165
    "he flips to",  // 166
    "he'll take it to 1st himself",  // 167
    "digs it out!",  // 168
    "he can't dig it out",  // 169
    "and comes down with it!",  // 170
    "high throw",  // 171
    "low throw",  // 172
    "bad throw",  // 173
    "bobbles the ball",  // 174
    "and it gets past",  // 175
    "inside corner",  // 176
    "outside corner",  // 177
    "in at the knees",  // 178
    "just below the belt",  // 179
    "not what he was looking for",  // 180
    "check swing",  // 181
    "checks his swing",  // 182
    "and misses",  // 183
    "he got a piece of it",  // 184
    "the ump says he went around",  // 185
    "appeals to 1st",  // 186
    "appeals to third",  // 187
    "ump says he held up",  // 188
    "with a good lead at first",  // 189
    "gets a good jump",  // 190
    "infield drawn in",  // 191
    "with the infield in",  // 192
    "infield in at the corners",  // 193
    "strange decision there",  // 194
    "runner on 1st",  // 195
    "runner on 2nd",  // 196
    "runner on 3rd",  // 197
    "runners on 1st and 2nd",  // 198
    "runners on 1st and 3rd",  // 199
    "runners on 2nd and 3rd",  // 200
    "bases loaded",  // 201
    "bases empty",  // 202
    "the first pitch to",  // 203
    "the first pitch from",  // 204
    "0-1 count",  // 205
    "0-2 count",  // 206
    "1-0 count",  // 207
    "2-0 count",  // 208
    "3-0 count",  // 209
    "1-1 count",  // 210
    "1-2 count",  // 211
    "2-1 count",  // 212
    "3-1 count",  // 213
    "2-2 count",  // 214
    "3-2 count",  // 215
    "Grand Slam!",  // 216
    "Home Run!",  // 217
    "rounds first",  // 218
    "rounds second",  // 219
    "rounds third",  // 220
    "and holds",  // 221
    "holds up at first",  // 222
    "holds up at second",  // 223
    "holds up at third",  // 224
    "here comes the throw from",  // 225
    "and fires it back in",  // 226
    "slides",  // 227
    "is going for second",  // 228
    "is going for third",  // 229
    "is going for home",  // 230
    "with a stand-up double",  // 231
    "with the tag",  // 232
    "there's a cloud of dust",  // 233
    "the throw is up the line",  // 234
    "blocked the plate",  // 235
    "with a game winning homer!",  // 236
    "this should end it",  // 237
    "fastball",  // 238
    "curveball",  // 239
    "slider",  // 240
    "change-up",  // 241
    "knuckleball",  // 242
    "spitball",  // 243
    "screwball",  // 244
    "goes to his left",  // 245
    "goes to his right",  // 246
    "backhands it",  // 247
    "long throw to first",  // 248
    "has good speed",  // 249
    "is a slow runner",  // 250
    "blooped",  // 251
    "hammered",  // 252
    "off the pitchers glove",  // 253
    "he makes a shoestring catch!",  // 254
    "easy hop",  // 255
    "hits a line drive",  // 256
    "hits a blooper",  // 257
    "off his glove",  // 258
    "with a shoestring catch",  // 259
    "calls for it",  // 260
    "hit right at",  // 261
    "on the run",  // 262
    "could be trouble",  // 263
    "it drops in between them",  // 264
    "diving stab by",  // 265
    "hooking",  // 266
    "slicing",  // 267
    "sinking",  // 268
    "could be two",  // 269
    "has him picked off!",  // 270
    "makes the catch",  // 271
    "with a stand-up triple",  // 272
    "triple play!",  // 273
    "he fires to 1st",  // 274
    "he fires to 2nd",  // 275
    "he fires to 3rd",  // 276
    "he tags the runner",  // 277
    "he steps on third",  // 278
    "he steps on second",  // 279
    "he steps on first",  // 280
    "dropped it!",  // 281
    "is safe at first",  // 282
    "and into right for a single",  // 283
    "and into left for a single",  // 284
    "lots of time",  // 285
    "right to the pitcher",  // 286
    "right to the first baseman",  // 287
    "right to the second baseman",  // 288
    "right to the shortstop",  // 289
    "right to the third baseman",  // 290
    "routine grounder",  // 291
    "way up there",  // 292
    "sidearm throw to first",  // 293
    "is safe on a close call",  // 294
    "is out on a close call",  // 295
    "to retire",  // 296
    "it's a race to the bag",  // 297
    "wait a minute",  // 298
    "catcher interference on the play",  // 299
    "dives for the bag",  // 300
    "will be awarded first base",  // 301
    "nice play by",  // 302
    "one out",  // 303
    "two out",  // 304
    "three out",  // 305
    "that's a cheap hit for",  // 306
    "gets the bat on it",  // 307
    "easy fly ball",  // 308
    "high fly",  // 309
    "it rolls into the outfield",  // 310
    "and he can't make a play",  // 311
    "boots it!",  // 312
    "it's under his glove",  // 313
    "he'll try for a triple",  // 314
    "got too far off 1st base",  // 315
    "he has him picked off!",  // 316
    "has a nice move to 1st",  // 317
    "will be charged with an error",  // 318
    "here's the play at the plate",  // 319
    "fires down to 2nd",  // 320
    "fires down to 3rd",  // 321
    "with a head first dive",  // 322
    "what a way to lead it off!",  // 323
    "hasn't shown much control today",  // 324
    "walks on the day",  // 325
    "didn't like that call",  // 326
    "strikeouts on the day ",  // 327
    "what a game for",  // 328
    "gets the strikeout",  // 329
    "the pitch is a ball",  // 330
    "the pitch is a strike",  // 331
    "he's arguing with the ump",  // 332
    "and he just got ejected!",  // 333
    "the pitch hit him in the helmet",  // 334
    "the pitch hit him in the mid section",  // 335
    "the pitch hit him in the leg",  // 336
    "everybody moves up a base",  // 337
    "moves into scoring position",  // 338
    "he tried to get out of there",  // 339
    "is injured",  // 340
    "that will clear the bases",  // 341
    "he plays it on one hop",  // 342
    "he had him played perfectly",  // 343
    "that might be extra bases",  // 344
    "he's trying for a double",  // 345
    "while falling into the stands!",  // 346
    "that's a sacrifice fly for",  // 347
    "near the stands",  // 348
    "time had been called!",  // 349
    "it hit the runner!",  // 350
    "and he makes the catch",  // 351
    "and he makes the catch",  // 352
    "draws the walk",  // 353
    "gives up the walk",  // 354
    "has a base hit",  // 355
    "they won't pitch to",  // 356
    "he throws to first from his knees",  // 357
    "he takes it on the short hop",  // 358
    "knocks it down",  // 359
    "he trapped it!",  // 360
    "there goes the no hitter",  // 361
    "he needs only a single for the cycle",  // 362
    "he needs a double for the cycle",  // 363
    "he needs a triple for the cycle",  // 364
    "he needs a Home Run for the cycle",  // 365
    "that forces in a run",  // 366
    "he walked him on four pitches",  // 367
    "it bounced over the wall",  // 368
    "ground rule double",  // 369
    "it's drilled",  // 370
    "it's a roller",  // 371
    "smashed on the ground",  // 372
    "slow chopper",  // 373
    "ground ball",  // 374
    "he throws to first on the run",  // 375
    "and makes a running catch",  // 376
    "and takes a Home Run away from",  // 377
    "and makes the catch on the track",  // 378
    "flips his mask aside",  // 379
    "throws home",  // 380
    "there won't be a throw from",  // 381
    "infield fly rule in effect",  // 382
    "very high",  // 383
    "can't dig it out",  // 384
    "he looks the runner back to 2nd",  // 385
    "pitch out",  // 386
    "nothing going",  // 387
    "broken bat",  // 388
    "the wind is holding it up",  // 389
    "the wind is carrying it",  // 390
    "the wind is playing tricks with it",  // 391
    "moves in a few steps",  // 392
    "moves back a few steps",  // 393
    "lays off the pitch",  // 394
    "hustling over",  // 395
    "he cuts it off",  // 396
    "swings from his heels",  // 397
    "goes to second",  // 398
    "goes to third",  // 399
    "scores",  // 400
    "that's an error on",  // 401
    "who puts it away for the out",  // 402
};

}  // namespace

// Returns a reference to text that outlives the call, so callers may keep it without copying while
// the program runs. Situation 44 gives "gone!" and 217 gives "Home Run!". A title does not
// identify its situation: 85 and 203 share "the first pitch to", 84 and 204 share "the first pitch
// from", and 351 and 352 are also the same, so a search by text could not tell them apart. Keep
// the number wherever the situation itself matters.
const std::string& PhraseSituationTitle(int situation) {
  // The lambda is called on the spot by the trailing parentheses, and a static local is
  // initialised once, on the first call, even if several threads arrive together. Static storage
  // is also what makes the returned reference valid, since a plain local vector would be destroyed
  // on return. Being const, the vector cannot grow or move its strings later, so references handed
  // out earlier keep pointing at the same titles.
  static const std::vector<std::string> titles = [] {
    // One element more than there are titles, to match the literal table: 402 titles need indexes
    // 0 to 402, which is 403 elements. Without the extra one the last assignment below would write
    // past the end. Element 0 stays an empty string and is not handed out, because the range test
    // turns 0 away first.
    std::vector<std::string> t(kPhraseTitleCount + 1);
    // A situation's number is purely its place in the literal table; the numbers beside the titles
    // are comments that nothing checks. Inserting or removing a title in the middle therefore
    // renumbers those after it, and a forgotten comma joins two titles with the same effect. The
    // count must match as well: surplus titles fail to compile, but too few leave null pointers at
    // the end of the array, and assigning a null pointer to a std::string is undefined behaviour.
    // Add a new title at the end and raise kPhraseTitleCount with it.
    for (int s = 1; s <= kPhraseTitleCount; ++s) t[static_cast<std::size_t>(s)] = kSituationTitles[s];
    return t;
  }();
  // The function returns a reference, so the empty answer needs an object that lives on. Returning
  // a literal "" here would create a temporary string and leave the caller with a dangling
  // reference.
  static const std::string blank;
  // Tested while the number is still signed: cast to std::size_t first, -1 would become a huge
  // index. Both ends are part of the range, so 1 gives "back to the mound" and 402 gives "who puts
  // it away for the out", while 0, 403 and negative numbers give the blank text. A caller thus
  // sees an empty title for an unknown situation, not an exception.
  if (situation < 1 || situation > kPhraseTitleCount) return blank;
  // The index operator does no bounds check of its own and relies on the test above. The text
  // comes back exactly as it stands in the table, capitals, punctuation and spaces included: 327
  // ends in a space, and 216 carries its exclamation mark.
  return titles[static_cast<std::size_t>(situation)];
}

}  // namespace bb
