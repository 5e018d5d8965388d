/*
 * Drives work from the test's thread to the core thread and back. Utils::answerLater() returns an
 * object holding an initial value at once, runs the given function in the core thread and later
 * replaces the value with its result. The tests wait for that with a time limit and count runs and
 * signals to see that no answer is lost, repeated or out of order. The core must be marked as
 * started first, which init() does before each test.
 */
#include "CoreThreadHelpers.h"
#include "TestRegistry.h"

#include "app/App.h"
#include "app/utils/Utils.h"

#include "WaitLimit.h"
#include <QPointer>
#include <QSignalSpy>
#include <QtTest>
#include <atomic>
#include <memory>

using namespace orvelle::test;

namespace {
// Its two constructor arguments let sharedModelsAreReleasedLater() check that makeQObject_ptr()
// passes them on.
class Counted : public QObject {
	Q_OBJECT
public:
	Counted(int value, QString name) : value(value), name(std::move(name)) {
	}
	int value;
	QString name;
};
} // namespace

// The asynchronous answers of the utility singleton, the shared pointers of its models and the
// string conversions.
class UtilsAnswerTest : public QObject {
	Q_OBJECT
private slots:
	void init() {
		App::getInstance()->setCoreStarted(true);
	}
	void cleanup() {
		App::getInstance()->setCoreStarted(false);
		syncCoreThread();
	}

	void nullBeforeTheCoreHasStarted() {
		App::getInstance()->setCoreStarted(false);
		std::atomic<int> runs{0};
		QCOMPARE(Utils::answerLater("test", QVariant(1), [&] { return ++runs; }), nullptr);
		QCOMPARE(Utils::encodeTextToQmlRichFormat("text"), nullptr);
		// Syncing before the count shows that the function was not merely delayed: without a
		// started core it is not run at all.
		syncCoreThread();
		QCOMPARE(runs.load(), 0);
	}

	void lateAnswerIsApplied() {
		// Written in the core thread and read in this one, hence atomic.
		std::atomic<bool> inCore{false};
		std::unique_ptr<VariantObject> answer(Utils::answerLater("test", QVariant("initial"), [&] {
			inCore = Thread::isInKestrovaThread();
			return QString("answer");
		}));
		QVERIFY(answer);
		QCOMPARE(answer->getValue(), QVariant("initial"));
		// The request is already under way here. The test relies on its answer being applied only
		// once this thread handles events, which happens in the wait below.
		QSignalSpy spy(answer.get(), &VariantObject::valueChanged);
		QTRY_COMPARE_WITH_TIMEOUT(spy.count(), 1, waitLimit(5000));
		QCOMPARE(spy.at(0).at(0), QVariant("answer"));
		QCOMPARE(answer->getValue(), QVariant("answer"));
		QVERIFY(inCore);
		// No parent may delete the object, because the unique_ptr owns it.
		QVERIFY(!answer->parent());
	}

	void richTextIsAnsweredFromTheCoreThread() {
		std::unique_ptr<VariantObject> answer(Utils::encodeTextToQmlRichFormat("Hi <b> see www.example.org", "hi"));
		QVERIFY(answer);
		QVERIFY(!answer->getValue().isValid());
		// Escaped angle brackets are expected with an invisible separator, U+2063, in front of
		// them.
		const QString lt = QChar(0x2063) + QStringLiteral("&lt;");
		const QString gt = QChar(0x2063) + QStringLiteral("&gt;");
		QTRY_COMPARE_WITH_TIMEOUT(
		    answer->getValue().toString(),
		    "<p style='white-space: pre-wrap;'><b>Hi</b> " + lt + "b" + gt +
		        " see <a style=\"color:#4aa8ff;\" href=\"http://www.example.org\">www.example.org</a> </p>",
		    waitLimit(5000));

		std::unique_ptr<VariantObject> plain(
		    Utils::encodeTextToQmlRichFormat("www.example.org", {}, {{"noLink", true}}));
		QTRY_COMPARE_WITH_TIMEOUT(plain->getValue().toString(),
		                          QString("<p style='white-space: pre-wrap;'>www.example.org</p>"), waitLimit(5000));
	}

	void equalAnswerEmitsNothing() {
		std::atomic<int> runs{0};
		std::unique_ptr<VariantObject> answer(Utils::answerLater("test", QVariant(5), [&] {
			++runs;
			return 5;
		}));
		QSignalSpy spy(answer.get(), &VariantObject::valueChanged);
		QTRY_COMPARE_WITH_TIMEOUT(runs.load(), 1, waitLimit(5000));
		// The counter reaches 1 before the function has returned, so the core thread is synced
		// before the signals are counted.
		syncCoreThread();
		QCOMPARE(spy.count(), 0);
		QCOMPARE(answer->getValue(), QVariant(5));
	}

	void droppedAnswerIsSafe() {
		// The core thread is held until the answer object is gone: the request runs, its
		// result arrives for nobody.
		CoreBlocker blocker;
		std::atomic<int> runs{0};
		QPointer<VariantObject> answer = Utils::answerLater("test", QVariant(0), [&] { return ++runs; });
		QVERIFY(answer);
		// The order matters: the request is made while the core thread is held, and its receiver
		// is deleted before the release. The function must still run exactly once.
		delete answer.data();
		blocker.release();
		syncCoreThread();
		QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
		syncCoreThread();
		QCOMPARE(runs.load(), 1);
	}

	void answersKeepRequestOrder() {
		std::atomic<int> runs{0};
		std::unique_ptr<VariantObject> answer(
		    Utils::answerLater("test", QVariant(), [&] { return QString("answer %1").arg(++runs); }));
		QSignalSpy spy(answer.get(), &VariantObject::valueChanged);
		// With the request made by answerLater() itself, these two calls make three runs. The
		// counter numbers them, so the signals must carry "answer 1" to "answer 3" in that order.
		answer->requestValue();
		answer->invokeRequestValue();
		QTRY_COMPARE_WITH_TIMEOUT(spy.count(), 3, waitLimit(5000));
		for (int i = 0; i < 3; ++i)
			QCOMPARE(spy.at(i).at(0).toString(), QString("answer %1").arg(i + 1));
	}

	void sharedModelsAreReleasedLater() {
		std::shared_ptr<Counted> model = Utils::makeQObject_ptr<Counted>(7, QString("seven"));
		QCOMPARE(model->value, 7);
		QCOMPARE(model->name, QString("seven"));
		QPointer<Counted> watch = model.get();
		model.reset();
		QVERIFY(watch); // not deleted in place...
		// Deferred deletions are asked for by type, since they otherwise wait for the event loop.
		QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
		QVERIFY(!watch); // ...but with the next deferred deletions of its thread

		// A core-thread model goes in its own thread.
		std::shared_ptr<Counted> coreModel = Utils::makeQObject_ptr<Counted>(1, QString());
		// From here on the model belongs to the core thread, so its deletion cannot be forced from
		// this one and has to be waited for.
		coreModel->moveToThread(App::getKestrovaThread());
		QPointer<Counted> coreWatch = coreModel.get();
		coreModel.reset();
		QTRY_VERIFY_WITH_TIMEOUT(!coreWatch, waitLimit(5000));
	}

	void stringConversion_data() {
		QTest::addColumn<QString>("text");
		QTest::addColumn<QByteArray>("bytes");
		QTest::newRow("e acute") << QString::fromUtf8("\xc3\xa9") << QByteArray("\xc3\xa9");
		// The length is given on both sides, because the text would otherwise end at the NUL.
		QTest::newRow("embedded NUL") << QString::fromUtf16(u"a\0b", 3) << QByteArray("a\0b", 3);
		QTest::newRow("empty") << QString() << QByteArray();
		QTest::newRow("outside the BMP") << QString::fromUtf8("\xf0\x9f\x98\x80") << QByteArray("\xf0\x9f\x98\x80");
	}
	void stringConversion() {
		QFETCH(QString, text);
		QFETCH(QByteArray, bytes);
		const std::string core = Utils::appStringToCoreString(text);
		// Built from pointer and size, so an embedded NUL does not cut the comparison short.
		QCOMPARE(QByteArray(core.data(), qsizetype(core.size())), bytes);
		QCOMPARE(Utils::coreStringToAppString(std::string(bytes.constData(), size_t(bytes.size()))), text);
	}

	void invalidUtf8BecomesReplacementCharacters() {
		// The byte 0xFF cannot occur in UTF-8 and becomes U+FFFD, while its neighbours stay. The
		// literal is split because "b" is a hexadecimal digit and would be read as part of the
		// escape.
		QCOMPARE(Utils::coreStringToAppString(std::string("a\xff"
		                                                  "b")),
		         QString::fromUtf16(u"a\ufffdb"));
	}
};

ORVELLE_TEST(UtilsAnswerTest)
#include "UtilsAnswerTest.moc"
