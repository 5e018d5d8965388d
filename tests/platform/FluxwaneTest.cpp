/*
 * Exercises the fluxwane C API (factory, sound cards, filters, tickers) against the simulated
 * cards of fluxwane::sim. Tests act through the fw_ calls and check the outcome through sim, which
 * exposes card state, filter state, counters and a call log. Many tests build a Chain, whose four
 * filters are linked on construction but stand idle until its ticker is attached to the reader.
 * The simulation is shared by the whole program, so it is reset before each test function. The
 * last test checks that kestrova cores hand out a factory of the same library.
 */
#include "TestRegistry.h"

#include "WaitLimit.h"
#include <QtTest>
#include <fluxwane/fluxwane.h>
#include <fluxwane/sim.h>
#include <kestrova/core.h>
#include <kestrova/fluxwane.h>

using orvelle::test::waitLimit;

namespace {
namespace sim = fluxwane::sim;

struct Notification {
	FwFilter *filter;
	unsigned int event;
};

// userData must point to a std::vector<Notification> that is still alive whenever an event is
// raised. The event's own argument is dropped.
void recordNotification(void *userData, FwFilter *filter, unsigned int event, void *) {
	static_cast<std::vector<Notification> *>(userData)->push_back({filter, event});
}

// Keeps two failures apart: -2 means the call was refused, -1 that it succeeded without writing a
// value. Neither can be mistaken for a real rate or channel count.
int readInt(FwFilter *filter, unsigned int method) {
	int value = -1;
	if (fw_filter_call_method(filter, method, &value) != 0) return -2;
	return value;
}

// The call's result is not looked at, so a refused call that writes nothing shows up as -1. Use it
// where the expected level or gain is not -1.
float readFloat(FwFilter *filter, unsigned int method) {
	float value = -1;
	fw_filter_call_method(filter, method, &value);
	return value;
}

// QCOMPARE returns from this helper only: a failed write marks the test as failed, but the calling
// test carries on with its next line.
void writeInt(FwFilter *filter, unsigned int method, int value) {
	QCOMPARE(fw_filter_call_method(filter, method, &value), 0);
}

// The value's type has to fit the method, since the code carries only the argument's size: a float
// and an int are both 4 bytes and would not be told apart by it.
void writeFloat(FwFilter *filter, unsigned int method, float value) {
	QCOMPARE(fw_filter_call_method(filter, method, &value), 0);
}

// A linked chain on a factory of its own: card reader → volume → resampler → card writer.
struct Chain {
	// Leaves the ticker unattached and the resampler unprogrammed; a test that needs either calls
	// fw_ticker_attach or program itself. Both ids may name the same card if it can capture and
	// play.
	explicit Chain(const char *captureId = "sim:mic", const char *playbackId = "sim:speaker") {
		factory = fw_factory_new();
		FwSndCardManager *manager = fw_factory_get_snd_card_manager(factory);
		reader = fw_snd_card_create_reader(fw_snd_card_manager_get_card(manager, captureId));
		writer = fw_snd_card_create_writer(fw_snd_card_manager_get_card(manager, playbackId));
		volume = fw_factory_create_filter(factory, FW_VOLUME_ID);
		resampler = fw_factory_create_filter(factory, FW_RESAMPLE_ID);
		fw_filter_link(reader, 0, volume, 0);
		fw_filter_link(volume, 0, resampler, 0);
		fw_filter_link(resampler, 0, writer, 0);
		ticker = fw_ticker_new();
	}
	// Detaches and unlinks before destroying, because destroying a filter or ticker still in use
	// is counted by sim::untidyTeardowns. The detach is made even if the test never attached the
	// ticker or has already detached it; its result is ignored.
	~Chain() {
		fw_ticker_detach(ticker, reader);
		fw_filter_unlink(reader, 0, volume, 0);
		fw_filter_unlink(volume, 0, resampler, 0);
		fw_filter_unlink(resampler, 0, writer, 0);
		for (FwFilter *filter : {reader, volume, resampler, writer})
			fw_filter_destroy(filter);
		fw_ticker_destroy(ticker);
		fw_factory_destroy(factory);
	}
	// Input and output formats are separate settings of the resampler. Neither follows the cards,
	// so a card whose format changes later needs another call.
	void program(int inRate, int inChannels, int outRate, int outChannels) {
		writeInt(resampler, FW_FILTER_SET_SAMPLE_RATE, inRate);
		writeInt(resampler, FW_FILTER_SET_NCHANNELS, inChannels);
		writeInt(resampler, FW_FILTER_SET_OUTPUT_SAMPLE_RATE, outRate);
		writeInt(resampler, FW_FILTER_SET_OUTPUT_NCHANNELS, outChannels);
	}
	FwFactory *factory;
	// The reader and writer are made by their cards, the other two by the factory, but the chain
	// destroys all four.
	FwFilter *reader, *writer, *volume, *resampler;
	FwTicker *ticker;
};
} // namespace

class FluxwaneTest : public QObject {
	Q_OBJECT
private slots:
	// Qt Test runs this before every test function and data row. It brings back the default cards;
	// tickerThreadProcesses also counts on it, as it does not itself undo the manual ticking set
	// by an earlier test.
	void init() {
		sim::reset();
	}

	// The codes are an interface of their own: the callers compute the same values.
	void methodCodes_data() {
		QTest::addColumn<uint>("code");
		QTest::addColumn<uint>("expected");
		// A code packs filter id, method index and argument size: id 2, index 1, 4 bytes gives
		// 131072 + 256 + 4 = 131332. The sums are written out instead of using FW_METHOD_CODE, so
		// that a change to the macro is noticed.
		QTest::newRow("get rate") << FW_FILTER_GET_SAMPLE_RATE << uint(2 * 65536 + 1 * 256 + 4);
		QTest::newRow("get channels") << FW_FILTER_GET_NCHANNELS << uint(2 * 65536 + 5 * 256 + 4);
		QTest::newRow("set rate") << FW_FILTER_SET_SAMPLE_RATE << uint(2 * 65536 + 0 * 256 + 4);
		QTest::newRow("set output rate") << FW_FILTER_SET_OUTPUT_SAMPLE_RATE << uint(2 * 65536 + 13 * 256 + 4);
		QTest::newRow("set channels") << FW_FILTER_SET_NCHANNELS << uint(2 * 65536 + 6 * 256 + 4);
		QTest::newRow("set output channels") << FW_FILTER_SET_OUTPUT_NCHANNELS << uint(2 * 65536 + 28 * 256 + 4);
		QTest::newRow("volume gain") << FW_VOLUME_SET_GAIN << uint(43 * 65536 + 2 * 256 + 4);
		QTest::newRow("volume level") << FW_VOLUME_GET << uint(43 * 65536 + 0 * 256 + 4);
		// The sum is computed as int before the conversion: 16393 * 65536 + 4 = 1074331652 still
		// fits, while an id of 32768 or more would overflow.
		QTest::newRow("set capture gain") << FW_AUDIO_CAPTURE_SET_VOLUME_GAIN << uint(16393 * 65536 + 0 * 256 + 4);
		QTest::newRow("get capture gain") << FW_AUDIO_CAPTURE_GET_VOLUME_GAIN << uint(16393 * 65536 + 1 * 256 + 4);
		QTest::newRow("set playback gain") << FW_AUDIO_PLAYBACK_SET_VOLUME_GAIN << uint(16394 * 65536 + 0 * 256 + 4);
		QTest::newRow("get playback gain") << FW_AUDIO_PLAYBACK_GET_VOLUME_GAIN << uint(16394 * 65536 + 1 * 256 + 4);
		// An event without an argument: both the index and the size are 0.
		QTest::newRow("format changed") << FW_FILTER_OUTPUT_FMT_CHANGED << uint(2 * 65536);
	}
	void methodCodes() {
		QFETCH(uint, code);
		QFETCH(uint, expected);
		QCOMPARE(code, expected);
	}

	void cardLookup() {
		FwFactory *factory = fw_factory_new();
		FwSndCardManager *manager = fw_factory_get_snd_card_manager(factory);
		QVERIFY(manager);
		FwSndCard *headset = fw_snd_card_manager_get_card(manager, "sim:headset");
		QVERIFY(headset);
		QCOMPARE(fw_snd_card_get_string_id(headset), "sim:headset");
		QCOMPARE(fw_snd_card_get_capabilities(headset), uint(FW_SND_CARD_CAP_CAPTURE | FW_SND_CARD_CAP_PLAYBACK));
		QVERIFY(!fw_snd_card_manager_get_card(manager, "sim:nope"));
		QVERIFY(!fw_snd_card_manager_get_card(manager, nullptr));
		QVERIFY(!fw_snd_card_manager_get_card(nullptr, "sim:mic"));
		QVERIFY(!fw_factory_get_snd_card_manager(nullptr));

		// A card only gives the filters of what it can do.
		FwSndCard *speaker = fw_snd_card_manager_get_card(manager, "sim:speaker");
		// The speaker can only play, so asking it for a reader gives null, as a null card does.
		QVERIFY(!fw_snd_card_create_reader(speaker));
		QVERIFY(!fw_snd_card_create_reader(nullptr));
		FwFilter *writer = fw_snd_card_create_writer(speaker);
		QVERIFY(writer);

		// Unplugging hides the card from lookups; the handle and its filters stay usable.
		sim::removeCard("sim:speaker");
		QVERIFY(!fw_snd_card_manager_get_card(manager, "sim:speaker"));
		QCOMPARE(fw_snd_card_get_string_id(speaker), "sim:speaker");
		QCOMPARE(readInt(writer, FW_FILTER_GET_SAMPLE_RATE), 48000);
		sim::addCard({"sim:usb", "USB headset", FW_SND_CARD_CAP_CAPTURE, 32000, 2});
		FwSndCard *usb = fw_snd_card_manager_get_card(manager, "sim:usb");
		QCOMPARE(fw_snd_card_get_name(usb), "USB headset");
		// One card removed and one added leaves the count at three, the same as after a reset.
		// That is why the lookups after the reset are needed to show that the cards themselves
		// were restored.
		QCOMPARE(int(sim::cards().size()), 3);

		// Reset while the factory, manager and writer are still alive: the manager must go on
		// answering lookups, now from the restored cards.
		sim::reset();
		QCOMPARE(int(sim::cards().size()), 3);
		QVERIFY(!fw_snd_card_manager_get_card(manager, "sim:usb"));
		QVERIFY(fw_snd_card_manager_get_card(manager, "sim:speaker"));
		fw_filter_destroy(writer);
		fw_factory_destroy(factory);
	}

	void methodsByFilter() {
		Chain chain;
		QCOMPARE(readInt(chain.reader, FW_FILTER_GET_SAMPLE_RATE), 16000);
		QCOMPARE(readInt(chain.reader, FW_FILTER_GET_NCHANNELS), 1);
		QCOMPARE(readInt(chain.writer, FW_FILTER_GET_SAMPLE_RATE), 48000);
		QCOMPARE(readInt(chain.writer, FW_FILTER_GET_NCHANNELS), 2);

		// Card gains belong to the card and to the matching side only.
		writeFloat(chain.reader, FW_AUDIO_CAPTURE_SET_VOLUME_GAIN, 0.25f);
		QCOMPARE(readFloat(chain.reader, FW_AUDIO_CAPTURE_GET_VOLUME_GAIN), 0.25f);
		// Read from the card and not through the filter, to show that the gain reached the card.
		QCOMPARE(sim::cardState("sim:mic")->captureGain, 0.25f);
		writeFloat(chain.writer, FW_AUDIO_PLAYBACK_SET_VOLUME_GAIN, 0.5f);
		QCOMPARE(sim::cardState("sim:speaker")->playbackGain, 0.5f);
		float gain = 1;
		QCOMPARE(fw_filter_call_method(chain.writer, FW_AUDIO_CAPTURE_SET_VOLUME_GAIN, &gain), -1);
		QCOMPARE(fw_filter_call_method(chain.reader, FW_AUDIO_PLAYBACK_GET_VOLUME_GAIN, &gain), -1);

		// Unknown methods, a wrong size, no argument, no filter.
		int value = 0;
		QCOMPARE(fw_filter_call_method(chain.volume, FW_FILTER_GET_SAMPLE_RATE, &value), -1);
		// Same id and index as the rate getter but with size 8 in place of 4. The size is part of
		// the code, so this is a different, unknown method.
		QCOMPARE(fw_filter_call_method(chain.reader, FW_METHOD_CODE(2, 1, 8), &value), -1);
		QCOMPARE(fw_filter_call_method(chain.reader, FW_FILTER_GET_SAMPLE_RATE, nullptr), -1);
		QCOMPARE(fw_filter_call_method(nullptr, FW_FILTER_GET_SAMPLE_RATE, &value), -1);

		chain.program(16000, 1, 48000, 2);
		const auto resampler = sim::filterState(sim::nameOf(chain.resampler));
		QVERIFY(resampler);
		QCOMPARE(resampler->inputSampleRate, 16000);
		QCOMPARE(resampler->inputChannels, 1);
		QCOMPARE(resampler->outputSampleRate, 48000);
		QCOMPARE(resampler->outputChannels, 2);
		// No tick has run yet, so the volume filter has measured nothing and reports silence.
		QCOMPARE(readFloat(chain.volume, FW_VOLUME_GET), FW_SILENCE_DB);
	}

	void linkRules() {
		Chain chain;
		QCOMPARE(sim::filterState(sim::nameOf(chain.volume))->linkedFrom, sim::nameOf(chain.reader));
		QCOMPARE(sim::filterState(sim::nameOf(chain.volume))->linkedTo, sim::nameOf(chain.resampler));
		FwFilter *other = fw_factory_create_filter(chain.factory, FW_VOLUME_ID);
		QCOMPARE(fw_filter_link(chain.reader, 0, other, 0), -1); // output pin taken
		QCOMPARE(fw_filter_link(other, 0, chain.volume, 0), -1); // input pin taken
		QCOMPARE(fw_filter_link(other, 4, chain.volume, 1), -1);
		QCOMPARE(fw_filter_link(other, 0, nullptr, 0), -1);
		// An unlink must name an existing link exactly: the first filter was never linked, and the
		// second call gives input pin 1 where the link is on pin 0.
		QCOMPARE(fw_filter_unlink(other, 0, chain.volume, 0), -1);
		QCOMPARE(fw_filter_unlink(chain.reader, 0, chain.volume, 1), -1);
		QVERIFY(!fw_factory_create_filter(chain.factory, 42));
		QVERIFY(!fw_factory_create_filter(nullptr, FW_VOLUME_ID));
		// Every attempt to link this filter was refused, so destroying it must not count as
		// untidy.
		fw_filter_destroy(other);
		QCOMPARE(sim::untidyTeardowns(), 0);
		QCOMPARE(fw_ticker_attach(chain.ticker, chain.reader), 0);
		// A filter has at most one ticker. Attaching again is refused for the same ticker and for
		// another, and a ticker that does not hold the filter cannot detach it; the last check
		// shows that the first one still has it.
		QCOMPARE(fw_ticker_attach(chain.ticker, chain.reader), -1);
		FwTicker *second = fw_ticker_new();
		QCOMPARE(fw_ticker_attach(second, chain.reader), -1);
		QCOMPARE(fw_ticker_detach(second, chain.reader), -1);
		fw_ticker_destroy(second);
		QCOMPARE(sim::filterState(sim::nameOf(chain.reader))->ticker, sim::nameOf(chain.ticker));
	}

	// Destroying what is still linked or attached leaves no pointer behind, and is counted.
	void untidyTeardownIsCleanedUp() {
		// Built by hand, since Chain would unlink and detach everything first.
		FwFactory *factory = fw_factory_new();
		FwFilter *a = fw_factory_create_filter(factory, FW_VOLUME_ID);
		FwFilter *b = fw_factory_create_filter(factory, FW_VOLUME_ID);
		FwTicker *ticker = fw_ticker_new();
		fw_filter_link(a, 0, b, 0);
		fw_ticker_attach(ticker, a);
		fw_filter_destroy(b);
		QCOMPARE(sim::untidyTeardowns(), 1);
		QCOMPARE(sim::filterState(sim::nameOf(a))->linkedTo, std::string());
		fw_ticker_destroy(ticker);
		QCOMPARE(sim::untidyTeardowns(), 2);
		QCOMPARE(sim::filterState(sim::nameOf(a))->ticker, std::string());
		// By now the link and the ticker are both gone, so nothing ties this filter down.
		fw_filter_destroy(a);
		fw_factory_destroy(factory);
		QVERIFY(sim::liveFilters().empty());
		QVERIFY(sim::liveTickers().empty());
	}

	void ticksCarryLevelAndFormat() {
		// With manual ticking, processing happens only in sim::tick(), which makes the exact tick
		// and error counts below possible.
		sim::setManualTicking(true);
		sim::setCardLevel("sim:mic", -30);
		Chain chain;
		chain.program(16000, 1, 48000, 2);
		writeFloat(chain.volume, FW_VOLUME_SET_GAIN, 0.1f); // -20 dB
		sim::tick();
		QCOMPARE(sim::cardState("sim:speaker")->playedTicks, 0); // not attached
		fw_ticker_attach(chain.ticker, chain.reader);
		sim::tick();
		// The volume filter reports the level coming in, before its own gain: it reads -30 while
		// the speaker gets -30 - 20 = -50.
		QCOMPARE(readFloat(chain.volume, FW_VOLUME_GET), -30.0f);
		auto speaker = *sim::cardState("sim:speaker");
		QCOMPARE(speaker.playedTicks, 1);
		QVERIFY(qAbs(speaker.playedLevel - -50.0f) < 0.01f);
		QCOMPARE(speaker.playedSampleRate, 48000);
		QCOMPARE(speaker.playedChannels, 2);
		QCOMPARE(speaker.formatErrors, 0);

		// A zero gain is silence, and a card's own gain counts.
		writeFloat(chain.volume, FW_VOLUME_SET_GAIN, 0);
		writeFloat(chain.reader, FW_AUDIO_CAPTURE_SET_VOLUME_GAIN, 0.5f);
		sim::tick();
		// A gain of 0.5 is 20 * log10(0.5) = -6.02 dB, so the microphone's -30 arrives as -36.02.
		// The volume's zero gain affects only what goes on to the speaker.
		QVERIFY(qAbs(readFloat(chain.volume, FW_VOLUME_GET) - -36.02f) < 0.01f);
		QCOMPARE(sim::cardState("sim:speaker")->playedLevel, FW_SILENCE_DB);

		// A card whose format changes under a resampler left as it was gets the wrong format.
		sim::setCardFormat("sim:speaker", 16000, 1);
		sim::tick();
		QCOMPARE(sim::cardState("sim:speaker")->formatErrors, 1);
		// The resampler still expects 16000 Hz, so this mismatch is counted on the resampler,
		// whereas the previous one was counted on the speaker card.
		sim::setCardFormat("sim:mic", 8000, 1);
		sim::tick();
		QCOMPARE(sim::filterState(sim::nameOf(chain.resampler))->formatErrors, 1);

		// Detached, the chain keeps its last reading.
		fw_ticker_detach(chain.ticker, chain.reader);
		sim::setCardLevel("sim:mic", -10);
		sim::tick();
		// Had the chain still been processed, the reading would be -10 - 6.02 = -16.02.
		QVERIFY(qAbs(readFloat(chain.volume, FW_VOLUME_GET) - -36.02f) < 0.01f);
	}

	void tickerThreadProcesses() {
		sim::setCardLevel("sim:mic", -25);
		Chain chain;
		fw_ticker_attach(chain.ticker, chain.reader);
		// Nothing calls sim::tick() here: the level can only arrive through the ticker's own
		// thread, so it is polled for. The resampler may stay unprogrammed because the volume
		// filter comes before it.
		QTRY_COMPARE_WITH_TIMEOUT(readFloat(chain.volume, FW_VOLUME_GET), -25.0f, waitLimit(5000));
	}

	void notifications() {
		// Both ends use one card, so a single change to it notifies the reader and the writer.
		Chain chain("sim:headset", "sim:headset");
		std::vector<Notification> seen, other;
		fw_filter_add_notify_callback(chain.reader, recordNotification, &seen, 0);
		fw_filter_add_notify_callback(chain.writer, recordNotification, &seen, 0);
		fw_filter_add_notify_callback(chain.writer, recordNotification, &other, 0);
		// Removal goes by callback and user data together: the same function registered with &seen
		// on this filter stays, leaving a count of 1.
		fw_filter_remove_notify_callback(chain.writer, recordNotification, &other);
		QCOMPARE(sim::filterState(sim::nameOf(chain.writer))->notifyCallbacks, 1);

		sim::setCardFormat("sim:headset", 8000, 2);
		// Checked straight after the change, without waiting: the callbacks have run by the time
		// setCardFormat returns.
		QCOMPARE(int(seen.size()), 2);
		QCOMPARE(seen[0].filter, chain.reader);
		QCOMPARE(seen[1].filter, chain.writer);
		QCOMPARE(seen[0].event, uint(FW_FILTER_OUTPUT_FMT_CHANGED));
		QCOMPARE(readInt(chain.writer, FW_FILTER_GET_SAMPLE_RATE), 8000);
		QCOMPARE(readInt(chain.reader, FW_FILTER_GET_NCHANNELS), 2);
		QVERIFY(other.empty());

		sim::raiseCardEvent("sim:headset", FW_METHOD_CODE(2, 7, 0));
		// Two more notifications, one per filter, on top of the first two. The event code is
		// passed on as given.
		QCOMPARE(int(seen.size()), 4);
		QCOMPARE(seen[3].event, uint(FW_METHOD_CODE(2, 7, 0)));
		sim::setCardFormat("sim:mic", 8000, 2); // no filter of that card here
		sim::setCardFormat("sim:nope", 8000, 2);
		QCOMPARE(int(seen.size()), 4);
	}

	// A callback runs without the library's lock: it may call the library.
	void callbackMayCallTheLibrary() {
		Chain chain;
		struct Context {
			FwFilter *resampler;
			int rate = 0;
		} context{chain.resampler};
		// Follows the card as a real caller might: it reads the new rate from the writer and
		// programs the resampler's output with it. The new format must therefore be readable
		// before the callback runs. The lambda captures nothing, as a C function pointer requires,
		// and gets its context through the user data.
		fw_filter_add_notify_callback(
		    chain.writer,
		    [](void *userData, FwFilter *filter, unsigned int, void *) {
			    auto *c = static_cast<Context *>(userData);
			    fw_filter_call_method(filter, FW_FILTER_GET_SAMPLE_RATE, &c->rate);
			    fw_filter_call_method(c->resampler, FW_FILTER_SET_OUTPUT_SAMPLE_RATE, &c->rate);
		    },
		    &context, 0);
		sim::setCardFormat("sim:speaker", 44100, 2);
		QCOMPARE(context.rate, 44100);
		QCOMPARE(sim::filterState(sim::nameOf(chain.resampler))->outputSampleRate, 44100);
	}

	void callLog() {
		FwFactory *factory = fw_factory_new();
		// Clears the log after the factory is made, so its creation is not among the expected
		// entries.
		sim::clearCalls();
		FwSndCardManager *manager = fw_factory_get_snd_card_manager(factory);
		FwFilter *reader = fw_snd_card_create_reader(fw_snd_card_manager_get_card(manager, "sim:mic"));
		// Made only for the entry that a failed lookup leaves in the log.
		fw_snd_card_manager_get_card(manager, "sim:nope");
		int rate = 0;
		fw_filter_call_method(reader, FW_FILTER_GET_SAMPLE_RATE, &rate);
		fw_filter_call_method(reader, FW_FILTER_SET_SAMPLE_RATE, &rate);
		fw_filter_destroy(reader);
		const std::string f = sim::nameOf(factory);
		// Method codes are logged as id/index/size, so the rate getter appears as 2/1/4. A
		// getter's entry shows the value read; the setter, which a reader does not have, is logged
		// as unsupported. The comparison covers the whole list, so an added, missing or reordered
		// call fails it.
		QCOMPARE(sim::calls(), (std::vector<std::string>{
		                           "fw_factory_get_snd_card_manager(" + f + ")",
		                           "fw_snd_card_manager_get_card(sim:mic) -> sim:mic",
		                           "fw_snd_card_create_reader(sim:mic) -> reader1(sim:mic)",
		                           "fw_snd_card_manager_get_card(sim:nope) -> null",
		                           "fw_filter_call_method(reader1(sim:mic), 2/1/4) -> 16000",
		                           "fw_filter_call_method(reader1(sim:mic), 2/0/4) -> unsupported",
		                           "fw_filter_destroy(reader1(sim:mic))",
		                       }));
		// Destroyed before the reset, so that whatever this call logs is cleared along with the
		// rest.
		fw_factory_destroy(factory);
		sim::reset();
		QVERIFY(sim::calls().empty());
	}

	void coreMediaFactory() {
		QVERIFY(!kestrova_core_get_fw_factory(nullptr));
		auto first = std::make_shared<kestrova::Core>();
		auto second = std::make_shared<kestrova::Core>();
		FwFactory *factory = kestrova_core_get_fw_factory(first.get());
		QVERIFY(factory);
		// Both cores give out the same factory. The test does not destroy it, as it did not create
		// it.
		QCOMPARE(kestrova_core_get_fw_factory(second.get()), factory);
		QVERIFY(fw_snd_card_manager_get_card(fw_factory_get_snd_card_manager(factory), "sim:mic"));
	}
};

// The .moc include below is needed because a class with Q_OBJECT is defined in this source file
// and not in a header.
ORVELLE_TEST(FluxwaneTest)
#include "FluxwaneTest.moc"
