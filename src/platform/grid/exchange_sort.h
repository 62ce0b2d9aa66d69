// The exchange sort the league's lists are ordered by, kept exactly as the program
// has always run it: for each place i in turn, every later place j whose entry
// belongs before the one at i is exchanged with it at once. It is not stable: how
// equal entries end up depends on the exchanges, and lists the program shows (and
// files it writes) depend on that order, so every caller that sorts this way calls
// this one routine.
//
// The sort works on places first..last (both included) through two callbacks, so
// parallel arrays (a team and its key, a record's value and its holder) move
// together: `before(j, i)` is true when the entry at j belongs before the entry at
// i (the comparison of the original loop, with j the later place), and
// `exchange(i, j)` swaps the entries of the two places.
#pragma once

namespace bb {

template <class Before, class Exchange>
void ExchangeSort(int first, int last, Before&& before, Exchange&& exchange) {
  for (int i = first; i <= last; ++i)
    for (int j = i + 1; j <= last; ++j)
      if (before(j, i)) exchange(i, j);
}

// The first `count` outer passes only: places first .. first + count - 1 end with
// exactly the entries, in exactly the order (ties included), that the whole sort
// puts there, since a later pass never touches an earlier place. The places after
// them hold the rest in an order of no meaning. For a top-k list of a long table.
template <class Before, class Exchange>
void ExchangeSortTop(int first, int last, int count, Before&& before, Exchange&& exchange) {
  const int end = count < last - first + 1 ? first + count - 1 : last;
  for (int i = first; i <= end; ++i)
    for (int j = i + 1; j <= last; ++j)
      if (before(j, i)) exchange(i, j);
}

}  // namespace bb
