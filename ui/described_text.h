#pragma once
// A description (session/description.h) in the application's language: each
// phrase translated, its figures written in the default locale's numbers.

#include <description.h>

#include <QString>

namespace kondrela {
class Session;
}

// `session` gives the readouts as the window shows them.
QString describedText(const kondrela::Description& description, const kondrela::Session& session);
