/*
 * Drives a SimpleCaptureGraph against the simulated media library and compares the library calls
 * it makes, text for text and in order, with the expected ones. init() resets the simulation and
 * creates a new core, makeGraph() builds a graph on that core, and cleanup() checks that no filter
 * or ticker is left. The call log is shared by everything that runs in the simulation, so tests
 * clear it just before the step they want to observe. Expected names such as reader1 or volume2
 * depend on the reset, since the simulation numbers filters as they are created.
 */
#include "TestRegistry.h"
#include "model/tool/FluxwaneUtils.h"

#include <QtTest>
#include <fluxwane/fluxwane.h>
#include <fluxwane/sim.h>
#include <kestrova/core.h>
#include <kestrova/fluxwane.h>

using namespace orvelle::test;
using FluxwaneUtils::SimpleCaptureGraph;
namespace sim = fluxwane::sim;

namespace {
using Lines = std::vector<std::string>;

// The library calls recorded since the last clear that begin with prefix.
Lines callsStartingWith(const std::string &prefix) {
	Lines lines;
	// rfind() with position 0 can match only at the start of the line, which makes this a prefix
	// test.
	for (const auto &line : sim::calls())
		if (line.rfind(prefix, 0) == 0) lines.push_back(line);
	return lines;
}

// Names of the chain from the capture filter on, following output pin 0.
Lines chainFrom(const std::string &first) {
	Lines names;
	// If the simulation has no state for the first name, the loop never runs and the result is
	// empty.
	for (auto state = sim::filterState(first); state; state = sim::filterState(state->linkedTo)) {
		names.push_back(state->name);
		// The last filter is linked to nothing; leaving here avoids looking up a filter by an
		// empty name.
		if (state->linkedTo.empty()) break;
	}
	return names;
}

// The reads of both card formats and the writes to the converter, in their order.
Lines converterUpdate(int captureRate, int captureChannels, int playbackRate, int playbackChannels) {
	auto n = [](int value) { return std::to_string(value); };
	// Four reads, then four writes; rates come before channels among the reads. For 16000, 1,
	// 48000, 2 the fifth line ends in "2/0/4, 16000)". The filter names are fixed, so this fits
	// only the first graph built after a reset.
	return {
	    "fw_filter_call_method(reader1(sim:mic), 2/1/4) -> " + n(captureRate),
	    "fw_filter_call_method(writer1(sim:speaker), 2/1/4) -> " + n(playbackRate),
	    "fw_filter_call_method(reader1(sim:mic), 2/5/4) -> " + n(captureChannels),
	    "fw_filter_call_method(writer1(sim:speaker), 2/5/4) -> " + n(playbackChannels),
	    "fw_filter_call_method(resampler1, 2/0/4, " + n(captureRate) + ")",
	    "fw_filter_call_method(resampler1, 2/13/4, " + n(playbackRate) + ")",
	    "fw_filter_call_method(resampler1, 2/6/4, " + n(captureChannels) + ")",
	    "fw_filter_call_method(resampler1, 2/28/4, " + n(playbackChannels) + ")",
	};
}
} // namespace

// Qt Test runs init() and cleanup() around every test function and every data row, so a gain,
// format or level set by one row does not reach the next.
class SimpleCaptureGraphTest : public QObject {
	Q_OBJECT
	std::shared_ptr<kestrova::Core> mCore;
	// The factory as the simulation prints it in its log. It is read again in init() because each
	// test gets its own core.
	std::string mFactory;

	// Returned by pointer so that a test can end the graph with reset() and look at the calls its
	// destructor makes.
	std::unique_ptr<SimpleCaptureGraph> makeGraph(const std::string &capture = "sim:mic",
	                                              const std::string &playback = "sim:speaker") {
		return std::make_unique<SimpleCaptureGraph>(capture, playback, mCore);
	}

private slots:
	void init() {
		// The reset has to precede the new core, which then starts in an empty simulation. The log
		// is cleared last, so that nothing logged while the core was set up shows in a test's
		// expected calls.
		sim::reset();
		// The chain advances only when a test calls sim::tick(), which makes counts such as one
		// played tick exact.
		sim::setManualTicking(true);
		mCore = std::make_shared<kestrova::Core>();
		mFactory = sim::nameOf(kestrova_core_get_fw_factory(mCore.get()));
		sim::clearCalls();
	}
	// A test's local graph is already out of scope here, even when a failed QCOMPARE returned
	// early, so these checks see the state after its destructor.
	void cleanup() {
		// Whatever a test did, the graph left nothing behind in the library.
		QCOMPARE(sim::liveFilters(), Lines());
		QCOMPARE(sim::liveTickers(), Lines());
		QCOMPARE(sim::untidyTeardowns(), 0);
		// Released only after the checks, so the core's own shutdown cannot hide something the
		// graph left behind.
		mCore.reset();
	}

	void buildsTheChainStopped() {
		auto graph = makeGraph();
		Lines expected = {
		    "fw_factory_get_snd_card_manager(" + mFactory + ")",
		    "fw_snd_card_manager_get_card(sim:speaker) -> sim:speaker",
		    "fw_snd_card_manager_get_card(sim:mic) -> sim:mic",
		    "fw_snd_card_create_reader(sim:mic) -> reader1(sim:mic)",
		    "fw_filter_add_notify_callback(reader1(sim:mic), 0)",
		    "fw_snd_card_create_writer(sim:speaker) -> writer1(sim:speaker)",
		    "fw_filter_add_notify_callback(writer1(sim:speaker), 0)",
		    "fw_factory_create_filter(" + mFactory + ", 43) -> volume1",
		    "fw_factory_create_filter(" + mFactory + ", 43) -> volume2",
		    "fw_factory_create_filter(" + mFactory + ", 41) -> resampler1",
		};
		// The formats the simulated cards report after a reset: 16000 and 1 for the microphone,
		// 48000 and 2 for the speaker. The converter gets them before the first link is made.
		const Lines update = converterUpdate(16000, 1, 48000, 2);
		expected.insert(expected.end(), update.begin(), update.end());
		// Links run from reader to writer. The gain of volume2 is set to 0 before the ticker
		// exists, so the chain is muted before anything could drive it.
		expected.insert(expected.end(), {
		                                    "fw_filter_link(reader1(sim:mic), 0, volume1, 0)",
		                                    "fw_filter_link(volume1, 0, resampler1, 0)",
		                                    "fw_filter_link(resampler1, 0, volume2, 0)",
		                                    "fw_filter_link(volume2, 0, writer1(sim:speaker), 0)",
		                                    "fw_filter_call_method(volume2, 43/2/4, 0)",
		                                    "fw_ticker_new() -> ticker1",
		                                });
		QCOMPARE(sim::calls(), expected);
		QCOMPARE(chainFrom("reader1(sim:mic)"),
		         (Lines{"reader1(sim:mic)", "volume1", "resampler1", "volume2", "writer1(sim:speaker)"}));
		// volume2 stands between converter and writer and silences the output; volume1, ahead of
		// the converter, keeps its gain of 1.
		QCOMPARE(sim::filterState("volume2")->gain, 0.0f);
		QCOMPARE(sim::filterState("volume1")->gain, 1.0f);
		QVERIFY(!graph->isRunning());
		// An empty ticker name means that ticker1 was created but the chain is not attached to it.
		QCOMPARE(sim::filterState("reader1(sim:mic)")->ticker, std::string());
	}

	void missingCardLeavesAnEmptyGraph_data() {
		QTest::addColumn<QString>("capture");
		QTest::addColumn<QString>("playback");
		QTest::addColumn<QStringList>("warnings");
		const QString capture = "Cannot get capture card from FWFactory with : %1";
		const QString playback = "Cannot get playback card from FWFactory with : %1";
		QTest::newRow("unknown capture") << "sim:nope"
		                                 << "sim:speaker" << QStringList{capture.arg("sim:nope")};
		QTest::newRow("unknown playback") << "sim:mic"
		                                  << "sim:gone" << QStringList{playback.arg("sim:gone")};
		// The playback warning comes first because the playback card is looked up first, as the
		// call list in buildsTheChainStopped() shows.
		QTest::newRow("both unknown") << "a"
		                              << "b" << QStringList{playback.arg("b"), capture.arg("a")};
		QTest::newRow("empty identifiers") << ""
		                                   << "" << QStringList{playback.arg(""), capture.arg("")};
	}
	void missingCardLeavesAnEmptyGraph() {
		QFETCH(QString, capture);
		QFETCH(QString, playback);
		QFETCH(QStringList, warnings);
		MessageCapture messages;
		auto graph = makeGraph(capture.toStdString(), playback.toStdString());
		QCOMPARE(messages.messages(QtWarningMsg), warnings);
		// One missing card is enough: no filter is created for the card that was found either.
		QCOMPARE(callsStartingWith("fw_snd_card_create"), Lines());
		QCOMPARE(callsStartingWith("fw_factory_create_filter"), Lines());

		graph->start();
		QVERIFY(!graph->isRunning());
		// The same value a complete graph gives before its first tick.
		QCOMPARE(graph->getCaptureVolume(), -120.0f);
		graph->setCaptureGain(0.5f);
		graph->setPlaybackGain(0.5f);
		QCOMPARE(graph->getCaptureGain(), 0.0f);
		QCOMPARE(graph->getPlaybackGain(), 0.0f);
		// The getters return 0 here whatever was set, so the cards themselves are checked to show
		// that neither setter reached them.
		QCOMPARE(sim::cardState("sim:mic")->captureGain, 1.0f);
		QCOMPARE(sim::cardState("sim:speaker")->playbackGain, 1.0f);
		graph->init(); // still no cards: nothing is built
		QCOMPARE(sim::liveFilters(), Lines());

		sim::clearCalls();
		graph->stop();
		graph.reset();
		QCOMPARE(sim::calls(), Lines());
	}

	// Refused with a log line: no library call is made without the core's factory.
	void withoutCoreNothingIsLookedUp() {
		// Has to exist before the graph, whose constructor already logs the warnings.
		MessageCapture messages;
		SimpleCaptureGraph graph("sim:mic", "sim:speaker", nullptr);
		QCOMPARE(messages.count(QtWarningMsg, "Cannot get the media factory: no telephony core"), 1);
		QCOMPARE(messages.count(QtWarningMsg, "Cannot get capture card from FWFactory with : sim:mic"), 1);
		// init() left the log empty, so a call made by the constructor would show here.
		QCOMPARE(sim::calls(), Lines());
		graph.start();
		QVERIFY(!graph.isRunning());
	}

	// A card that is known but cannot capture gives no capture filter: the rest is built and
	// freed without handing the library a missing filter.
	void playbackOnlyCardAsCaptureNeverRuns() {
		MessageCapture messages;
		auto graph = makeGraph("sim:speaker", "sim:speaker");
		// The lookup by name succeeds, so there is no missing card to warn about; only the reader
		// cannot be created.
		QCOMPARE(messages.messages(QtWarningMsg), QStringList());
		graph->start();
		QVERIFY(!graph->isRunning());
		graph.reset();
		// Covers the whole life of the graph, from constructor to destructor. The first two
		// patterns find a null printed as the first argument or as a later one, the last a result
		// of -1.
		for (const auto &line : sim::calls()) {
			QVERIFY2(line.find("(null") == std::string::npos && line.find(", null") == std::string::npos, line.c_str());
			QVERIFY2(line.find("unsupported") == std::string::npos, line.c_str());
			QVERIFY2(line.find("-> -1") == std::string::npos, line.c_str());
		}
	}

	void startAttachesOnceAndStopDetachesOnce() {
		auto graph = makeGraph();
		sim::clearCalls();
		graph->stop(); // never ran
		QCOMPARE(sim::calls(), Lines());

		graph->start();
		graph->start();
		QVERIFY(graph->isRunning());
		QCOMPARE(sim::calls(), Lines{"fw_ticker_attach(ticker1, reader1(sim:mic))"});
		QCOMPARE(sim::filterState("reader1(sim:mic)")->ticker, std::string("ticker1"));
		graph->stop();
		graph->stop();
		QVERIFY(!graph->isRunning());
		graph->start();
		// The log was not cleared in between, so it still holds the first attach. Five calls after
		// the clear change the state only three times: the second start() and the second stop()
		// add nothing.
		QCOMPARE(sim::calls(),
		         (Lines{"fw_ticker_attach(ticker1, reader1(sim:mic))", "fw_ticker_detach(ticker1, reader1(sim:mic))",
		                "fw_ticker_attach(ticker1, reader1(sim:mic))"}));
	}

	void measuresTheLevelAndPlaysNothing() {
		sim::setCardLevel("sim:mic", -30);
		auto graph = makeGraph();
		QCOMPARE(graph->getCaptureVolume(), -120.0f); // nothing measured yet
		graph->start();
		sim::tick();
		QCOMPARE(graph->getCaptureVolume(), -30.0f);
		const auto speaker = *sim::cardState("sim:speaker");
		QCOMPARE(speaker.playedTicks, 1);
		// The writer did get its tick, already converted to 48000 and 2 channels, but at -120
		// because volume2 has gain 0. The microphone's -30 is still measured.
		QCOMPARE(speaker.playedLevel, -120.0f);
		QCOMPARE(speaker.playedSampleRate, 48000);
		QCOMPARE(speaker.playedChannels, 2);
		QCOMPARE(speaker.formatErrors, 0);
		QCOMPARE(sim::filterState("resampler1")->formatErrors, 0);

		// Stopped, the graph keeps its last reading.
		graph->stop();
		// If the stopped graph were still driven, the next tick would change the reading to -10.
		sim::setCardLevel("sim:mic", -10);
		sim::tick();
		QCOMPARE(graph->getCaptureVolume(), -30.0f);
	}

	void gainsOnlyWhileRunning_data() {
		QTest::addColumn<bool>("capture");
		QTest::newRow("capture card") << true;
		QTest::newRow("playback card") << false;
	}
	void gainsOnlyWhileRunning() {
		QFETCH(bool, capture);
		auto graph = makeGraph();
		auto get = [&] { return capture ? graph->getCaptureGain() : graph->getPlaybackGain(); };
		auto set = [&](float gain) { capture ? graph->setCaptureGain(gain) : graph->setPlaybackGain(gain); };
		auto cardGain = [&] {
			return capture ? sim::cardState("sim:mic")->captureGain : sim::cardState("sim:speaker")->playbackGain;
		};
		set(0.5f);
		// Before start() the setter has no effect: the getter gives 0 and the card stays at 1.
		QCOMPARE(get(), 0.0f);
		QCOMPARE(cardGain(), 1.0f);
		graph->start();
		// Now the card's own gain is read. Getting 1 also shows that the 0.5 set earlier was not
		// kept and applied on start.
		QCOMPARE(get(), 1.0f);
		set(0.25f);
		QCOMPARE(cardGain(), 0.25f);
		QCOMPARE(get(), 0.25f);
		graph->stop();
		QCOMPARE(get(), 0.0f);
	}

	void formatChangeReprogramsTheConverter_data() {
		QTest::addColumn<QString>("card");
		QTest::addColumn<int>("rate");
		QTest::addColumn<int>("channels");
		// Each row changes both values, the speaker from 48000 and 2, the microphone from 16000
		// and 1, so a rate or a channel count that is not passed on is noticed.
		QTest::newRow("playback card") << "sim:speaker" << 16000 << 1;
		QTest::newRow("capture card") << "sim:mic" << 8000 << 2;
	}
	void formatChangeReprogramsTheConverter() {
		QFETCH(QString, card);
		QFETCH(int, rate);
		QFETCH(int, channels);
		auto graph = makeGraph();
		graph->start();
		sim::tick();
		sim::clearCalls();

		sim::setCardFormat(card.toStdString(), rate, channels);
		// Both formats read again and given to the converter; the chain is not rebuilt.
		const auto mic = *sim::cardState("sim:mic");
		const auto speaker = *sim::cardState("sim:speaker");
		// Compared without a tick in between, so the update has to happen while the format is
		// being changed. The playback row expects converterUpdate(16000, 1, 16000, 1), the capture
		// row converterUpdate(8000, 2, 48000, 2).
		QCOMPARE(sim::calls(), converterUpdate(mic.sampleRate, mic.channels, speaker.sampleRate, speaker.channels));
		const auto converter = *sim::filterState("resampler1");
		QCOMPARE(converter.inputSampleRate, mic.sampleRate);
		QCOMPARE(converter.inputChannels, mic.channels);
		QCOMPARE(converter.outputSampleRate, speaker.sampleRate);
		QCOMPARE(converter.outputChannels, speaker.channels);
		// The comparisons above would also hold if the simulation had ignored the change, so the
		// changed side is checked against the row's own rate.
		QCOMPARE(card == "sim:mic" ? converter.inputSampleRate : converter.outputSampleRate, rate);

		sim::tick();
		QCOMPARE(sim::filterState("resampler1")->formatErrors, 0);
		QCOMPARE(sim::cardState("sim:speaker")->formatErrors, 0);
		QCOMPARE(sim::cardState("sim:speaker")->playedSampleRate, speaker.sampleRate);
		QVERIFY(graph->isRunning());
	}

	void otherEventsAreIgnored_data() {
		QTest::addColumn<uint>("event");
		// The rows change one part of the code at a time around (2, 0, 0), so comparing only some
		// of the parts would let one of them through.
		QTest::newRow("another base event") << uint(FW_METHOD_CODE(2, 1, 0));
		QTest::newRow("format change with an argument") << uint(FW_METHOD_CODE(2, 0, 4));
		QTest::newRow("another interface") << uint(FW_METHOD_CODE(43, 0, 0));
	}
	void otherEventsAreIgnored() {
		QFETCH(uint, event);
		auto graph = makeGraph();
		sim::clearCalls();
		sim::raiseCardEvent("sim:speaker", event);
		sim::raiseCardEvent("sim:mic", event);
		QCOMPARE(sim::calls(), Lines());
	}

	void destroyUndoesEverythingInOrder_data() {
		QTest::addColumn<bool>("byDestructor");
		QTest::newRow("destroy()") << false;
		QTest::newRow("destructor") << true;
	}
	void destroyUndoesEverythingInOrder() {
		QFETCH(bool, byDestructor);
		auto graph = makeGraph();
		graph->start();
		sim::clearCalls();
		if (byDestructor)
			graph.reset();
		else
			graph->destroy();
		// Detaching comes first, so the ticker no longer drives a chain that is being taken apart.
		// All four links are undone before the first filter is destroyed, and the ticker goes
		// last.
		QCOMPARE(sim::calls(), (Lines{
		                           "fw_ticker_detach(ticker1, reader1(sim:mic))",
		                           "fw_filter_unlink(volume2, 0, writer1(sim:speaker), 0)",
		                           "fw_filter_unlink(volume1, 0, resampler1, 0)",
		                           "fw_filter_unlink(resampler1, 0, volume2, 0)",
		                           "fw_filter_unlink(reader1(sim:mic), 0, volume1, 0)",
		                           "fw_filter_destroy(volume2)",
		                           "fw_filter_destroy(volume1)",
		                           "fw_filter_destroy(resampler1)",
		                           "fw_filter_destroy(writer1(sim:speaker))",
		                           "fw_filter_destroy(reader1(sim:mic))",
		                           "fw_ticker_destroy(ticker1)",
		                       }));
		// The pointer is null after reset(), so the rest applies to destroy() only.
		if (byDestructor) return;
		QVERIFY(!graph->isRunning());
		QCOMPARE(graph->getCaptureVolume(), -120.0f);
		QCOMPARE(graph->getCaptureGain(), 0.0f);
		sim::clearCalls();
		// A second destroy(), a start() on the emptied graph and the destructor all find nothing
		// to do.
		graph->destroy();
		graph->start();
		graph.reset();
		QCOMPARE(sim::calls(), Lines());
	}

	// Guards the leak of a second chain and ticker: init() on a built graph does nothing, and
	// after destroy() it builds the chain again on the same cards.
	void initBuildsOnce() {
		auto graph = makeGraph();
		sim::clearCalls();
		graph->init();
		QCOMPARE(sim::calls(), Lines());
		graph->destroy();
		graph->init();
		// The simulation goes on counting, so reader2, volume3 and resampler2 prove that these are
		// new filters and not the old ones linked again.
		QCOMPARE(chainFrom("reader2(sim:mic)"),
		         (Lines{"reader2(sim:mic)", "volume3", "resampler2", "volume4", "writer2(sim:speaker)"}));
		graph->start();
		QVERIFY(graph->isRunning());
	}
};

// The Q_OBJECT class is defined in a source file, so its moc output is included at the end.
ORVELLE_TEST(SimpleCaptureGraphTest)
#include "SimpleCaptureGraphTest.moc"
