// The price lists of the table extras, the same the client's gift store and change-dealer panel
// show: what a gift or a dealer costs is always taken from here, never from the request.

// Gifts: nine categories of six gifts; gift i (from 0) of category c (from 0) has the id
// (c + 1) * 100 + i and costs the category's base price times (i + 1).
const giftBasePrices = Object.freeze([
  500, // animals
  5000, // cars
  1000, // Christmas
  200, // flags
  100, // drinks
  300, // flowers
  150, // food
  50, // emojis
  250, // hearts and love
]);
const giftsPerCategory = 6;

const giftPrices = new Map(giftBasePrices.flatMap((base, category) => (
  Array.from({ length: giftsPerCategory }, (_, i) => [(category + 1) * 100 + i, base * (i + 1)]))));

// Dealers by dealer id: the men of the gallery first (ids 0 to 2), then the women (3 to 5).
const dealerPrices = Object.freeze([0, 10_000, 50_000, 5000, 25_000, 100_000]);

// The price of the gift, or undefined for an id not on the list.
export const giftPrice = (giftId) => giftPrices.get(giftId);

// The price of the dealer, or undefined for an id outside the gallery.
export const dealerPrice = (dealerPic) => dealerPrices[dealerPic];
