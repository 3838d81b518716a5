// Bet bounds of a turn. The stake starts at the boot; a blind player bets one to two stakes, a
// seen player two to four. Limit tables cap every bet at the chaal limit; no-limit tables let a
// seen or blind player go up to the whole balance. No bet may exceed the player's chips.

export function stakeRange({ stake, seen, chips, chaalLimit = 0, noLimit = false }) {
  let minChaal = seen ? stake * 2 : stake;
  let maxChaal = seen ? stake * 4 : stake * 2;
  if (noLimit) {
    maxChaal = Math.max(maxChaal, chips);
  } else if (chaalLimit > 0) {
    minChaal = Math.min(minChaal, chaalLimit);
    maxChaal = Math.min(maxChaal, chaalLimit);
  }
  maxChaal = Math.min(maxChaal, chips);
  const canBet = chips >= minChaal && minChaal > 0;
  return { minChaal, maxChaal: canBet ? maxChaal : 0, canBet };
}

export function isValidBet(range, amount) {
  return range.canBet && Number.isSafeInteger(amount) && amount >= range.minChaal && amount <= range.maxChaal;
}

// The stake after a bet: a blind bet sets it to the amount, a seen bet to half of it; it never falls.
export function stakeAfterBet(stake, amount, seen) {
  return Math.max(stake, seen ? Math.floor(amount / 2) : amount);
}
