// A refusal whose message is fit to show to the player; the request answers "fail" with it.
export class RequestError extends Error {}
