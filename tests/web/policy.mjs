// Watches a page for breaches of the server's Content-Security-Policy: the
// document's securitypolicyviolation events and the browser's "Refused to
// ..." console errors (which workers' breaches reach too).

export async function watchPolicy(context, page) {
  await context.addInitScript(() => {
    window.kondrelaPolicyViolations ??= [];
    document.addEventListener('securitypolicyviolation',
      (event) => window.kondrelaPolicyViolations.push(`${event.violatedDirective}: ${event.blockedURI}`));
  });
  const refused = [];
  page.on('console', (message) => {
    if (/Content Security Policy|Refused to/.test(message.text())) refused.push(message.text());
  });
  // Every breach seen so far, by the page or the console.
  return async () => {
    const inPage = page.isClosed() ? [] : await page.evaluate(() => window.kondrelaPolicyViolations ?? []).catch(() => []);
    return [...inPage, ...refused];
  };
}
