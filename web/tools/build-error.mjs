// The one kind of error the page's build stops on: a message naming the
// file and the text at fault, shown as it is, without a stack.

export class BuildError extends Error {}
export const fail = (message) => { throw new BuildError(message); };
