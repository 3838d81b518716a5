// The kinds of table the lobby offers: their game namespaces, boot classes and limits.

export const Namespaces = Object.freeze({
  quick_play: 'teenpatti',
  hukum: 'teenpatti_hukum',
  no_limit: 'teenpatti_nolimit',
  play_on: 'teenpatti_playon',
  private: 'teenpatti_private',
});

export const gameNamespacePattern = /^\/(teenpatti|teenpatti_hukum|teenpatti_nolimit|teenpatti_playon|teenpatti_private)$/;

// Player classes of the play-on list and of quick play, lowest first. A class is open to a
// player holding at least minChips.
export const Classes = Object.freeze([
  { key: 'newbie', flag: 'newbie', boot: 100, minChips: 0 },
  { key: 'junior', flag: 'junior', boot: 1000, minChips: 200_000 },
  { key: 'amateur', flag: 'amature', boot: 10_000, minChips: 2_000_000 },
  { key: 'senior', flag: 'senior', boot: 100_000, minChips: 20_000_000 },
]);

export const chaalLimitOf = (boot) => boot * 128;
export const potLimitOf = (boot) => boot * 1024;

export const NoLimitBoots = Object.freeze([1000, 5000, 10_000, 50_000, 100_000, 500_000]);
export const PrivateBoots = Object.freeze([100, 500, 1000, 5000, 10_000, 50_000, 100_000]);

export const maxBlindTurns = 4;

// The seat counts of the tables quick play opens.
export const QuickPlaySeats = Object.freeze([5, 7]);

export function classFor(chips) {
  let chosen = Classes[0];
  for (const c of Classes) if (chips >= c.minChips) chosen = c;
  return chosen;
}

export function bootChoiceFor(chips) {
  const choice = {};
  for (const c of Classes) choice[c.flag] = chips >= c.minChips;
  return choice;
}

export const Logos = Object.freeze({
  quick_play: 'normal', hukum: 'hukum', no_limit: 'no_limit', play_on: 'normal', private: 'private',
});

export const TableTypeNames = Object.freeze({
  quick_play: 'Quick Play', hukum: 'Hukum', no_limit: 'No Limit', play_on: 'Play On', private: 'Private Table',
});
