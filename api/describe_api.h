#pragma once
// The sentences both front-ends show about the window (session/description.h)
// for the page: a description is handed out as a block of doubles, each
// figure of it small enough to be exact there.

#include "module_export.h"

#include <cstdint>

extern "C" {

// What kondrela_describe describes.
enum : std::int32_t {
    kApiDescribePicture = 0,  // the field's description for screen readers
    kApiDescribePace = 1,     // the live chart's pace line
    kApiDescribeDrift = 2,    // the live chart's drift lines
    kApiDescribeScene = 3,    // the scene in words
};

// Sizes of the block (Description::kMostSentences, Sentence::kMostFigures).
enum : std::int32_t {
    kApiMostSentences = 4,
    kApiMostFigures = 5,
};

struct KondrelaFigure {
    double form;      // a kondrela::FigureForm
    double decimals;
    double value;
};

struct KondrelaSentence {
    double phrase;  // a kondrela::Phrase
    double figure_count;
    KondrelaFigure figures[kApiMostFigures];
};

struct KondrelaDescription {
    double sentence_count;
    KondrelaSentence sentences[kApiMostSentences];
};

// The session's description `what`, taken now; the block stays at one
// address and holds the last description taken by either call.
const KondrelaDescription* KONDRELA_EXPORT(kondrela_describe)(std::int32_t what);
// The live chart's status line (measure/live_current.h): its last point, or
// the request for a measurement when `measuring` is 0 or it has no point.
const KondrelaDescription* KONDRELA_EXPORT(kondrela_describe_live_status)(std::int32_t measuring);
// The scene's summary was told on request (Session::scene_told).
void KONDRELA_EXPORT(kondrela_scene_told)();
}
