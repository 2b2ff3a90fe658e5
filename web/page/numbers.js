// The page's numbers written as the window writes them: the session's rule
// (session/number_locale.h, through the module) says whose; the browser's
// language stands for the regional settings. Whatever the browser gives as
// its language ("C" under WebKit in the C locale, "" or worse) comes back as
// a tag Intl takes.

export function numberFormatTag(core, language) {
  return core.numberFormatTag(language, navigator.language) || 'cs';
}

// The decimal separator of the numbers in that tag.
export function decimalSeparator(tag) {
  return new Intl.NumberFormat(tag).formatToParts(1.5).find((part) => part.type === 'decimal')?.value || '.';
}

// fixed(value, decimals): value with that many decimals in the tag's numbers.
export function fixedFormat(tag) {
  return (value, decimals) => new Intl.NumberFormat(tag,
    { minimumFractionDigits: decimals, maximumFractionDigits: decimals }).format(value);
}
