// The link and mention grammar on long texts: its cost must follow the length of the text, not
// the square of its number of matches.
#include "BenchMain.h"

#include "model/tool/ToolModel.h"
#include "tool/UriTools.h"

#include <benchmark/benchmark.h>
#include <kestrova/address.h>
#include <kestrova/chat_room.h>

namespace {
// state.range(0) kB of unit, repeated.
QString textOf(const benchmark::State &state, const QString &unit) {
	return unit.repeated(int(state.range(0) * 1000 / unit.size()));
}

template <QList<UriTools::Segment> (*Parse)(const QString &)>
void parseUnits(benchmark::State &state, const char *unit) {
	const QString text = textOf(state, QString::fromLatin1(unit));
	for (auto _ : state)
		benchmark::DoNotOptimize(Parse(text));
}

void BM_ParseIriLinks(benchmark::State &state) {
	parseUnits<UriTools::parseIri>(state, "www.a.b ");
}
void BM_ParseUriSchemes(benchmark::State &state) {
	parseUnits<UriTools::parseUri>(state, "a:b ");
}
void BM_ParseMentions(benchmark::State &state) {
	parseUnits<UriTools::parseMention>(state, "@a ");
}

// The whole rich text of a message: links, mentions of a room's participant, escaping.
void BM_RichText(benchmark::State &state) {
	const QString text = textOf(state, QStringLiteral("www.a.b @a a:b <x> "));
	auto room = std::make_shared<kestrova::ChatRoom>();
	room->addParticipant(kestrova::Address::parse("sip:a@example.org"));
	for (auto _ : state)
		benchmark::DoNotOptimize(ToolModel::encodeTextToQmlRichFormat(text, QString(), QVariantMap(), room));
}
} // namespace

BENCHMARK(BM_ParseIriLinks)->Arg(100)->Arg(400)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ParseUriSchemes)->Arg(100)->Arg(400)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ParseMentions)->Arg(100)->Arg(400)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RichText)->Arg(100)->Arg(400)->Unit(benchmark::kMillisecond);

static const int gComparisons[] = {
    orvelle::bench::registerRatio("UriTools::parseIri: 400 kB / 100 kB of \"www.a.b \"", "BM_ParseIriLinks/400",
                                  "BM_ParseIriLinks/100", 5),
    orvelle::bench::registerRatio("UriTools::parseUri: 400 kB / 100 kB of \"a:b \"", "BM_ParseUriSchemes/400",
                                  "BM_ParseUriSchemes/100", 5),
    orvelle::bench::registerRatio("UriTools::parseMention: 400 kB / 100 kB of \"@a \"", "BM_ParseMentions/400",
                                  "BM_ParseMentions/100", 5),
    orvelle::bench::registerRatio("Rich text of a message: 400 kB / 100 kB", "BM_RichText/400", "BM_RichText/100", 5),
};
