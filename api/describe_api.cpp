// describe_api.h: the session's descriptions for the page.

#include "describe_api.h"

#include "api_live.h"
#include "api_session.h"

#include <description.h>
#include <live_current.h>
#include <session.h>

#include <cstddef>

namespace {

// handed_out() indexes the C block with the description's own counts, so equal capacities are what
// keep its two loops inside the block's arrays.
static_assert(kApiMostSentences == kondrela::Description::kMostSentences);
static_assert(kApiMostFigures == kondrela::Sentence::kMostFigures);

// Converts the description field by field into a static block, so that the pointer outlives the
// call.
const KondrelaDescription* handed_out(const kondrela::Description& description)
{
    static KondrelaDescription block;
    // Clearing first removes what a longer description left: after three sentences, a description
    // of one leaves sentences[1] and sentences[2] all zero.
    block = {};
    block.sentence_count = description.sentence_count;
    // The counts must not be negative, as the cast to size_t would turn -1 into a huge bound.
    for (std::size_t s = 0; s < static_cast<std::size_t>(description.sentence_count); ++s) {
        const kondrela::Sentence& sentence = description.sentences[s];
        KondrelaSentence& out = block.sentences[s];
        out.phrase = static_cast<double>(sentence.phrase);
        out.figure_count = sentence.figure_count;
        for (std::size_t f = 0; f < static_cast<std::size_t>(sentence.figure_count); ++f)
            out.figures[f] = {static_cast<double>(sentence.figures[f].form),
                static_cast<double>(sentence.figures[f].decimals), sentence.figures[f].value};
    }
    return &block;
}

// Builds the description from the session as it stands at the call. An unknown code gives a
// value-initialized Description instead of an error.
kondrela::Description described(std::int32_t what)
{
    const kondrela::Session& session = api_session();
    switch (what) {
    case kApiDescribePicture:
        return kondrela::describe_picture(session);
    case kApiDescribePace:
        return kondrela::describe_pace(session.running(), session.pace_report());
    case kApiDescribeDrift:
        return kondrela::describe_drift(session);
    case kApiDescribeScene:
        return kondrela::describe_scene(session);
    default:
        return {};
    }
}

} // namespace

extern "C" {

const KondrelaDescription* kondrela_describe(std::int32_t what)
{
    return handed_out(described(what));
}

const KondrelaDescription* kondrela_describe_live_status(std::int32_t measuring)
{
    return handed_out(api_live().status(measuring != 0));
}

void kondrela_scene_told()
{
    api_session().scene_told();
}
}
