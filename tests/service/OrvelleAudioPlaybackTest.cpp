#include "TestRegistry.h"

#include "service/OrvelleAudioPlayback.h"

#include "WaitLimit.h"
#include <QtTest>
#include <deque>

using orvelle::test::waitLimit;

namespace {
// An output that plays what the test says it played: opens with the scripted codes, holds at most
// room bytes not yet played.
struct Script {
	std::deque<int> opens; // the codes of the next opens; 0 once empty
	int opened = 0;
	int closed = 0;
	qint64 room = 1 << 20;
	QByteArray written;
	qint64 played = 0;
	bool active = false;
	bool idle = false;
	int activeChecks = 0; // how often the playback looked
};

class ScriptedOutput : public OrvelleAudioPlayback::Output {
public:
	explicit ScriptedOutput(Script &script) : mScript(script) {
	}
	int open() override {
		++mScript.opened;
		mScript.played = 0;
		if (mScript.opens.empty()) return 0;
		const int code = mScript.opens.front();
		mScript.opens.pop_front();
		return code;
	}
	void close() override {
		++mScript.closed;
	}
	// Room for what it has not played yet of what it took.
	qint64 bytesFree() const override {
		return qMax<qint64>(0, mScript.room - (mScript.written.size() - mScript.played));
	}
	qint64 write(const QByteArray &bytes) override {
		mScript.written += bytes;
		return bytes.size();
	}
	qint64 playedBytes() const override {
		return mScript.played;
	}
	bool active() const override {
		++mScript.activeChecks;
		return mScript.active;
	}
	bool idle() const override {
		return mScript.idle;
	}

private:
	Script &mScript;
};
} // namespace

// Live voice's playback over a scripted output: a chunk is over once the output played past it,
// a stop reports every dropped chunk and opens the output again, and an output that will not
// open again is reported and no longer holds a chunk back.
class OrvelleAudioPlaybackTest : public QObject {
	Q_OBJECT
	Script mScript;
	std::unique_ptr<OrvelleAudioPlayback> mPlayback;
	QList<int> mFailures;
	QStringList mPlayed; // the chunks reported over, by name

	void play(const QString &name, int bytes) {
		mPlayback->play(QByteArray(bytes, '\1'), [this, name] { mPlayed << name; });
	}

private slots:
	void init() {
		mScript = Script();
		mFailures.clear();
		mPlayed.clear();
		mPlayback = std::make_unique<OrvelleAudioPlayback>(
		    std::make_unique<ScriptedOutput>(mScript),
		    OrvelleAudioPlayback::Events{{}, [this](int code) { mFailures << code; }}, 1);
		QCOMPARE(mPlayback->start(), 0);
	}
	void cleanup() {
		mPlayback.reset();
	}

	// Chunks end in order as the output plays past them; a drained output ends the rest.
	void playedInOrder() {
		mScript.room = 100;
		play("first", 100);
		play("second", 60);
		QCOMPARE(mScript.written.size(), 100); // no more room yet
		mScript.played = 99;
		QTest::qWait(20);
		QVERIFY(mPlayed.isEmpty());
		mScript.played = 100;
		QTRY_COMPARE_WITH_TIMEOUT(mPlayed, QStringList{"first"}, waitLimit(5000));
		QTRY_COMPARE_WITH_TIMEOUT(mScript.written.size(), 160, waitLimit(5000));
		// The output played what it had and ran dry, short of its count.
		mScript.active = true;
		const int checks = mScript.activeChecks;
		QTRY_VERIFY_WITH_TIMEOUT(mScript.activeChecks > checks, waitLimit(5000));
		mScript.active = false;
		mScript.idle = true;
		QTRY_COMPARE_WITH_TIMEOUT(mPlayed, (QStringList{"first", "second"}), waitLimit(5000));
	}

	void stop_data() {
		QTest::addColumn<int>("reopen"); // the code of the output's next open
		QTest::newRow("opens again") << 0;
		QTest::newRow("will not open again") << 2;
	}
	// A stop drops what is queued: each chunk reports its end once. An output that does not open
	// again is reported once, and every later chunk ends at once instead of waiting for ever.
	void stop() {
		QFETCH(int, reopen);
		play("first", 100);
		play("second", 100);
		mScript.opens.push_back(reopen);
		mPlayback->stop();
		QCOMPARE(mPlayed, (QStringList{"first", "second"}));
		QCOMPARE(mScript.closed, 1);
		QCOMPARE(mScript.opened, 2);
		QCOMPARE(mPlayback->broken(), reopen != 0);
		QCOMPARE(mFailures, reopen ? QList<int>{reopen} : QList<int>());

		mScript.written.clear();
		play("after", 100);
		if (reopen) {
			QCOMPARE(mPlayed.last(), "after");
			QVERIFY(mScript.written.isEmpty());
			// Stopping again tries nothing more and reports nothing more.
			mPlayback->stop();
			QCOMPARE(mScript.opened, 2);
			QCOMPARE(mFailures.size(), 1);
		} else {
			QCOMPARE(mScript.written.size(), 100);
			QCOMPARE(mPlayed.size(), 2);
			mScript.played = 100;
			QTRY_COMPARE_WITH_TIMEOUT(mPlayed.last(), "after", waitLimit(5000));
		}
	}
};

ORVELLE_TEST(OrvelleAudioPlaybackTest)
#include "OrvelleAudioPlaybackTest.moc"
