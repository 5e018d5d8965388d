// The video item against a started driver: which source it shows, the renderers it creates on
// the core thread and hands to the source (the old source let go first), the dummy and the new
// renderer it asks for when the source has none, and the camera preview it switches. Also the
// frame counter with its own clock.
#include "../model/DriverFixture.h"

#include "core/call/CallCore.h"
#include "core/call/CallGui.h"
#include "core/camera/CameraDummy.h"
#include "core/camera/CameraGui.h"
#include "core/camera/FPSCounter.h"
#include "core/participant/ParticipantDeviceCore.h"
#include "core/participant/ParticipantDeviceGui.h"
#include "core/player/SoundPlayerGui.h"

#include "WaitLimit.h"
#include <QElapsedTimer>
#include <QSignalSpy>
#include <QThread>
#include <kestrova/conference.h>

using namespace orvelle::test;
using Location = CameraGui::WindowIdLocation;
using Renderer = QQuickFramebufferObject::Renderer;

namespace {
class TestRenderer : public Renderer {
public:
	void render() override {
	}
};

// Hands out TestRenderers to the stand-in, recording the thread that asked for each.
class RendererFactory {
public:
	void install() {
		kestrova::sim::setVideoRendererFactory([this] {
			std::lock_guard<std::mutex> guard(mMutex);
			mThreads.push_back(std::this_thread::get_id());
			return static_cast<void *>(static_cast<Renderer *>(new TestRenderer));
		});
	}
	std::vector<std::thread::id> threads() {
		std::lock_guard<std::mutex> guard(mMutex);
		return mThreads;
	}

private:
	std::mutex mMutex;
	std::vector<std::thread::id> mThreads;
};
} // namespace

class CameraGuiTest : public QObject {
	Q_OBJECT
	std::unique_ptr<DriverFixture> mFixture;
	std::unique_ptr<RendererFactory> mFactory;
	QList<QSharedPointer<CallCore>> mCalls;
	// The renderers the test owns (the scene graph would); their base hides its destructor.
	std::vector<std::function<void()>> mRendererDeleters;

	std::shared_ptr<kestrova::Core> core() {
		return mFixture->core();
	}
	static std::thread::id coreThread() {
		return inCore<std::thread::id>([] { return std::this_thread::get_id(); });
	}
	// A handle over the mirror of a real call (with its model).
	std::unique_ptr<CallGui> callGui() {
		const auto current = core();
		const auto call = inCore<std::shared_ptr<kestrova::Call>>(
		    [&] { return kestrova::sim::peer("sip:bob@remote.org")->call(current, "sip:ann@example.org"); });
		auto made = inCore<QSharedPointer<CallCore>>([&] { return CallCore::create(call); });
		mCalls << made;
		return std::make_unique<CallGui>(made);
	}
	// A device of a participant at that address: a local one at the account's address.
	static std::unique_ptr<ParticipantDeviceGui> deviceGui(const char *address) {
		auto made = inCore<QSharedPointer<ParticipantDeviceCore>>([address] {
			return ParticipantDeviceCore::create(
			    std::make_shared<kestrova::ParticipantDevice>(kestrova::Address::parse(address)));
		});
		return std::make_unique<ParticipantDeviceGui>(made);
	}
	// Calls createRenderer() from a thread of its own, as the scene graph's render thread does;
	// the test owns the renderer.
	Renderer *createRenderer(const CameraGui &item) {
		Renderer *renderer = nullptr;
		std::unique_ptr<QThread> renderThread(QThread::create([&] { renderer = item.createRenderer(); }));
		renderThread->start();
		while (!renderThread->wait(10))
			QCoreApplication::processEvents();
		if (auto *test = dynamic_cast<TestRenderer *>(renderer))
			mRendererDeleters.emplace_back([test] { delete test; });
		if (auto *dummy = dynamic_cast<CameraDummy *>(renderer))
			mRendererDeleters.emplace_back([dummy] { delete dummy; });
		return renderer;
	}
	// The attachments made since the last call, as "<source> <renderer name>" ("null" for none),
	// once the queued ones have run; all on the core thread.
	QStringList takeAttachments(const QHash<void *, QString> &names = {}) {
		syncCoreThread();
		const std::thread::id expected = coreThread();
		const auto attachments = kestrova::sim::windowIdAttachments();
		QStringList taken;
		for (size_t i = mAttachmentsSeen; i < attachments.size(); ++i) {
			const auto &attachment = attachments[i];
			taken << QString::fromStdString(attachment.source) + " " +
			             (attachment.windowId ? names.value(attachment.windowId, "?") : QString("null"));
			if (attachment.thread != expected) taken << "outside the core thread";
		}
		mAttachmentsSeen = attachments.size();
		return taken;
	}
	// Waits until the queued attachments have been made (count of them since the last take).
	void waitForAttachments(size_t count) {
		QTRY_VERIFY_WITH_TIMEOUT(kestrova::sim::windowIdAttachments().size() >= mAttachmentsSeen + count,
		                         waitLimit(5000));
	}
	size_t mAttachmentsSeen = 0;

private slots:
	void init() {
		mFactory = std::make_unique<RendererFactory>();
		mFixture = std::make_unique<DriverFixture>();
		mFixture->start();
		kestrova::sim::setRegistrar("example.org", {});
		addAccount(*mFixture, "sip:ann@example.org", true);
		mAttachmentsSeen = 0;
	}
	void cleanup() {
		for (const auto &deleteRenderer : mRendererDeleters)
			deleteRenderer();
		mRendererDeleters.clear();
		mCalls.clear();
		QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
		mFixture.reset();
	}

	void sourcePrecedence_data() {
		QTest::addColumn<bool>("player");
		QTest::addColumn<bool>("preview");
		QTest::addColumn<bool>("call");
		QTest::addColumn<QString>("device"); // "", "local" or "remote"
		QTest::addColumn<int>("location");
		QTest::newRow("new item") << false << false << false << "" << int(Location::None);
		QTest::newRow("player over everything") << true << true << true << "remote" << int(Location::Player);
		QTest::newRow("preview over call") << false << true << true << "remote" << int(Location::CorePreview);
		QTest::newRow("call over device") << false << false << true << "remote" << int(Location::Call);
		QTest::newRow("remote device") << false << false << false << "remote" << int(Location::ParticipantDevice);
		QTest::newRow("local device shows the preview")
		    << false << false << false << "local" << int(Location::CorePreview);
	}
	void sourcePrecedence() {
		QFETCH(bool, player);
		QFETCH(bool, preview);
		QFETCH(bool, call);
		QFETCH(QString, device);
		QFETCH(int, location);
		CameraGui item;
		SoundPlayerGui playerGui;
		const auto callHandle = call ? callGui() : nullptr;
		const auto deviceHandle =
		    device.isEmpty() ? nullptr : deviceGui(device == "local" ? "sip:ann@example.org" : "sip:carol@remote.org");
		if (player) item.setPlayerGui(&playerGui);
		if (preview) item.setIsPreview(true);
		if (callHandle) item.setCallGui(callHandle.get());
		if (deviceHandle) item.setParticipantDeviceGui(deviceHandle.get());
		QCOMPARE(int(item.getSourceLocation()), location);
	}

	void clearedCallFallsBackOnThePreview() {
		CameraGui item;
		const auto call = callGui();
		item.setCallGui(call.get());
		QCOMPARE(item.getSourceLocation(), Location::Call);
		item.setCallGui(nullptr);
		QCOMPARE(item.getSourceLocation(), Location::CorePreview);
	}

	void rendererMadeOnTheCoreThreadAndAttached_data() {
		QTest::addColumn<QString>("source");
		QTest::addColumn<QString>("attachedTo");
		QTest::newRow("preview") << "preview"
		                         << "Core::setNativePreviewWindowId";
		QTest::newRow("call") << "call"
		                      << "Call::setNativeVideoWindowId";
		QTest::newRow("device") << "device"
		                        << "ParticipantDevice::setNativeVideoWindowId";
	}
	void rendererMadeOnTheCoreThreadAndAttached() {
		QFETCH(QString, source);
		QFETCH(QString, attachedTo);
		mFactory->install();
		CameraGui item;
		const auto call = callGui();
		const auto device = deviceGui("sip:carol@remote.org");
		if (source == "preview") item.setIsPreview(true);
		if (source == "call") item.setCallGui(call.get());
		if (source == "device") item.setParticipantDeviceGui(device.get());
		takeAttachments(); // the first choice of source attaches no renderer yet
		QSignalSpy ready(&item, &CameraGui::isReadyChanged);
		QSignalSpy requested(&item, &CameraGui::requestNewRenderer);

		Renderer *renderer = createRenderer(item);
		QVERIFY(dynamic_cast<TestRenderer *>(renderer));
		QCOMPARE(mFactory->threads(), std::vector<std::thread::id>{coreThread()});
		QTRY_VERIFY_WITH_TIMEOUT(item.getIsReady(), waitLimit(5000));
		QCOMPARE(ready.count(), 1);
		waitForAttachments(1);
		QCOMPARE(takeAttachments({{renderer, "R"}}), QStringList{attachedTo + " R"});
		QCOMPARE(requested.count(), 0);

		// Attached once more when asked; resetWindowId lets it go.
		item.updateSDKRenderer();
		item.resetWindowId();
		QCOMPARE(takeAttachments({{renderer, "R"}}), (QStringList{attachedTo + " R", attachedTo + " null"}));
	}

	void newSourceIsGivenTheRendererAfterTheOldOneLetGo() {
		mFactory->install();
		CameraGui item;
		const auto call = callGui();
		const auto device = deviceGui("sip:carol@remote.org");
		item.setIsPreview(true);
		takeAttachments();
		Renderer *renderer = createRenderer(item);
		QTRY_VERIFY_WITH_TIMEOUT(item.getIsReady(), waitLimit(5000));
		const QHash<void *, QString> names{{renderer, "R"}};
		waitForAttachments(1);
		QCOMPARE(takeAttachments(names), QStringList{"Core::setNativePreviewWindowId R"});

		item.setCallGui(call.get()); // the preview still wins
		item.setParticipantDeviceGui(device.get());
		QCOMPARE(takeAttachments(names), QStringList());
		item.setIsPreview(false);
		QCOMPARE(takeAttachments(names),
		         (QStringList{"Core::setNativePreviewWindowId null", "Call::setNativeVideoWindowId R"}));
		item.setIsPreview(true);
		QCOMPARE(takeAttachments(names),
		         (QStringList{"Call::setNativeVideoWindowId null", "Core::setNativePreviewWindowId R"}));
		item.setIsPreview(false);
		item.setCallGui(nullptr); // the cleared call is out of reach: only the device is told
		QCOMPARE(takeAttachments(names),
		         (QStringList{"Core::setNativePreviewWindowId null", "Call::setNativeVideoWindowId R",
		                      "ParticipantDevice::setNativeVideoWindowId R"}));
	}

	void sourceWithoutRendererGetsTheDummy_data() {
		QTest::addColumn<QString>("source"); // "" (a new item, no source at all), "call" or "preview"
		QTest::addColumn<bool>("askedAgain");
		QTest::addColumn<QStringList>("attached");
		QTest::newRow("no source") << "" << true << QStringList();
		// Guards the preview made again every second while a call rang, on a core that makes none
		// (no camera), and the remote tile made again every second for the whole call, on a core
		// that gives its video none: the changes of the call ask again instead.
		QTest::newRow("call without remote renderer")
		    << "call" << false << QStringList{"Call::setNativeVideoWindowId null"};
		QTest::newRow("preview without camera renderer")
		    << "preview" << false << QStringList{"Core::setNativePreviewWindowId null"};
	}
	void sourceWithoutRendererGetsTheDummy() {
		QFETCH(QString, source);
		QFETCH(bool, askedAgain);
		QFETCH(QStringList, attached);
		CameraGui item;
		item.setQmlName("tile");
		const auto call = callGui();
		if (source == "call") item.setCallGui(call.get());
		item.setIsPreview(source == "preview");
		item.setIsReady(true);
		takeAttachments();
		QSignalSpy ready(&item, &CameraGui::isReadyChanged);
		QSignalSpy requested(&item, &CameraGui::requestNewRenderer);
		QElapsedTimer clock;
		clock.start();

		Renderer *renderer = createRenderer(item);
		// An item without a source, given its dummy just after: its request marks the second.
		CameraGui witness;
		QSignalSpy witnessAsked(&witness, &CameraGui::requestNewRenderer);
		QVERIFY(dynamic_cast<CameraDummy *>(createRenderer(witness)));
		QVERIFY(dynamic_cast<CameraDummy *>(renderer));
		QTRY_COMPARE_WITH_TIMEOUT(ready.count(), 1, waitLimit(5000));
		QCOMPARE(ready.first().first().toBool(), false);
		QCOMPARE(requested.count(), 0); // a second later, not with the ready flag
		QTRY_COMPARE_WITH_TIMEOUT(witnessAsked.count(), 1, waitLimit(10000));
		QVERIFY2(clock.elapsed() >= 900, qPrintable(QString::number(clock.elapsed())));
		// The item's request, when there is one, was due before the witness's.
		QCoreApplication::processEvents();
		QCOMPARE(requested.count(), askedAgain ? 1 : 0);
		// The source is told it has no renderer; a new item reaches no source.
		QCOMPARE(takeAttachments(), attached);
	}

	void connectedCallAsksForANewRendererAtOnce_data() {
		QTest::addColumn<bool>("preview");
		QTest::addColumn<bool>("ready");
		QTest::addColumn<int>("state");
		QTest::addColumn<int>("requests");
		using State = KestrovaEnums::CallState;
		QTest::newRow("preview not ready, connected") << true << false << int(State::Connected) << 1;
		QTest::newRow("preview ready") << true << true << int(State::Connected) << 0;
		QTest::newRow("showing the call") << false << false << int(State::Connected) << 0;
		QTest::newRow("streams running") << true << false << int(State::StreamsRunning) << 0;
	}
	void connectedCallAsksForANewRendererAtOnce() {
		QFETCH(bool, preview);
		QFETCH(bool, ready);
		QFETCH(int, state);
		QFETCH(int, requests);
		CameraGui item;
		const auto call = callGui();
		item.setCallGui(call.get());
		item.setIsPreview(preview);
		item.setIsReady(ready);
		QSignalSpy requested(&item, &CameraGui::requestNewRenderer);
		call->getCoreRaw()->setState(KestrovaEnums::CallState(state));
		QCOMPARE(requested.count(), requests);

		// A call let go no longer reaches the item.
		item.setCallGui(nullptr);
		call->getCoreRaw()->setState(KestrovaEnums::CallState::End);
		call->getCoreRaw()->setState(KestrovaEnums::CallState::Connected);
		QCOMPARE(requested.count(), requests);
	}

	// The remote tile given the dummy is built again when the call may bring its video: a state of
	// the living call or the remote video turned on; once, however many changes come before QML
	// builds the new item. A tile given its renderer is left alone.
	void callWithoutRendererAskedAgainOnItsChanges_data() {
		QTest::addColumn<bool>("renderer");
		QTest::addColumn<QList<int>>("states");
		QTest::addColumn<QList<bool>>("remoteVideo"); // set after the states, in order
		QTest::addColumn<int>("requests");
		using State = KestrovaEnums::CallState;
		QTest::newRow("connected") << false << QList<int>{int(State::Connected)} << QList<bool>() << 1;
		QTest::newRow("streams running") << false << QList<int>{int(State::StreamsRunning)} << QList<bool>() << 1;
		QTest::newRow("updated by remote") << false << QList<int>{int(State::UpdatedByRemote)} << QList<bool>() << 1;
		QTest::newRow("several changes") << false << QList<int>{int(State::Connected), int(State::StreamsRunning)}
		                                 << QList<bool>{false, true} << 1;
		QTest::newRow("ended") << false << QList<int>{int(State::End), int(State::Released)} << QList<bool>() << 0;
		QTest::newRow("remote video stops") << false << QList<int>() << QList<bool>{false} << 0;
		QTest::newRow("remote video again") << false << QList<int>() << QList<bool>{false, true} << 1;
		QTest::newRow("given a renderer")
		    << true << QList<int>{int(State::StreamsRunning)} << QList<bool>{false, true} << 0;
	}
	void callWithoutRendererAskedAgainOnItsChanges() {
		QFETCH(bool, renderer);
		QFETCH(QList<int>, states);
		QFETCH(QList<bool>, remoteVideo);
		QFETCH(int, requests);
		if (renderer) mFactory->install();
		CameraGui item;
		item.setQmlName("tile");
		const auto call = callGui();
		CallCore *callCore = call->getCoreRaw();
		callCore->setRemoteVideoEnabled(true); // a video call
		item.setCallGui(call.get());
		item.setIsReady(!renderer); // the renderer's outcome shows as a change
		syncCoreThread();
		QCoreApplication::processEvents();
		QSignalSpy ready(&item, &CameraGui::isReadyChanged);
		QSignalSpy requested(&item, &CameraGui::requestNewRenderer);
		QCOMPARE(bool(dynamic_cast<TestRenderer *>(createRenderer(item))), renderer);
		QTRY_COMPARE_WITH_TIMEOUT(ready.count(), 1, waitLimit(5000));
		QCOMPARE(item.getIsReady(), renderer);
		QCOMPARE(requested.count(), 0);

		for (int state : states)
			callCore->setState(KestrovaEnums::CallState(state));
		for (bool enabled : remoteVideo)
			callCore->setRemoteVideoEnabled(enabled);
		QCOMPARE(requested.count(), requests);

		// A call let go no longer reaches the item.
		item.setCallGui(nullptr);
		callCore->setState(KestrovaEnums::CallState::StreamsRunning);
		QCOMPARE(requested.count(), requests);
	}

	void equalValuesChangeNothing() {
		CameraGui item;
		SoundPlayerGui player;
		const auto call = callGui();
		const auto device = deviceGui("sip:carol@remote.org");
		item.setQmlName("tile");
		item.setCallGui(call.get());
		item.setParticipantDeviceGui(device.get());
		item.setPlayerGui(&player);
		item.setIsPreview(true);
		item.setIsReady(true);
		syncCoreThread();
		kestrova::sim::clearOperations();
		takeAttachments();
		SignalRecorder recorder(&item);

		item.setQmlName("tile");
		item.setCallGui(call.get());
		item.setParticipantDeviceGui(device.get());
		item.setPlayerGui(&player);
		item.setIsPreview(true);
		item.setIsReady(true);
		QCOMPARE(recorder.take(), QStringList());
		QCOMPARE(takeAttachments(), QStringList());
		QVERIFY(kestrova::sim::operations().empty());
	}

	void previewSwitchedOnAndOff() {
		const std::thread::id expected = coreThread();
		const auto previewOperations = [expected] {
			QStringList names;
			for (const auto &operation : kestrova::sim::operations()) {
				if (operation.name.rfind("Core::enableVideoPreview", 0) != 0) continue;
				names << QString::fromStdString(operation.name);
				if (operation.thread != expected) names << "outside the core thread";
			}
			return names;
		};
		const auto previewOn = [this] { return inCore<bool>([this] { return core()->videoPreviewEnabled(); }); };
		syncCoreThread();
		kestrova::sim::clearOperations();
		{
			CameraGui item;
			QSignalSpy changed(&item, &CameraGui::isPreviewChanged);
			item.setIsPreview(true);
			QVERIFY(previewOn()); // the call waited for the core
			QCOMPARE(changed.count(), 1);
			item.setIsPreview(false);
			QVERIFY(!previewOn());
			item.setIsPreview(true);
		}
		QVERIFY(!previewOn()); // the destroyed preview item switched it off
		QCOMPARE(previewOperations(), (QStringList{"Core::enableVideoPreview 1", "Core::enableVideoPreview 0",
		                                           "Core::enableVideoPreview 1", "Core::enableVideoPreview 0"}));
		{
			CameraGui item; // never a preview: leaves the core alone
		}
		QCOMPARE(previewOperations().size(), 4);
	}

	void playerGoneLeavesTheItemWithoutSource() {
		CameraGui item;
		auto player = std::make_unique<SoundPlayerGui>();
		item.setPlayerGui(player.get());
		QCOMPARE(item.getSourceLocation(), Location::Player);
		QSignalSpy playerChanged(&item, &CameraGui::playerGuiChanged);
		player.reset();
		QCOMPARE(item.getSourceLocation(), Location::None);
		QCOMPARE(item.getPlayerGui(), nullptr);
		QCOMPARE(playerChanged.count(), 0);
	}

	// A player rebuilt (a forced stop, a new source) is a new player in the core: the item hands
	// it the renderer again, or the video stays black.
	void rebuiltPlayerShowsThePictureAgain() {
		mFactory->install();
		auto player = std::make_unique<SoundPlayerGui>();
		QSignalSpy rebuilt(player->getCore(), &SoundPlayerCore::modelRebuilt);
		QVERIFY(rebuilt.wait(waitLimit(10000)));
		CameraGui item;
		item.setPlayerGui(player.get());
		Renderer *renderer = createRenderer(item);
		QVERIFY(dynamic_cast<TestRenderer *>(renderer));
		// How many times a player was given the renderer (a new player may take the address of
		// the one it replaces: the objects cannot tell them apart).
		const auto given = [renderer] {
			int count = 0;
			for (const auto &attachment : kestrova::sim::windowIdAttachments())
				if (attachment.windowId == renderer && attachment.source == "Player::setWindowId") ++count;
			return count;
		};
		QTRY_COMPARE_WITH_TIMEOUT(given(), 1, waitLimit(5000));

		emit player->getCore()->lStop(true);
		QTRY_COMPARE_WITH_TIMEOUT(rebuilt.count(), 2, waitLimit(5000));
		// The new player gets it, whatever the old one was told as it went.
		QTRY_COMPARE_WITH_TIMEOUT(given(), 2, waitLimit(5000));
		QVERIFY(!takeAttachments().contains("outside the core thread"));
	}

	// The frame counter ------------------------------------------------------------------------

	void frameCounterSettlesAndStopsWhileHidden() {
		FPSCounter counter;
		qint64 now = 1'000'000;
		counter.setClock([&now] { return now; });
		QSignalSpy changed(&counter, &FPSCounter::fpsChanged);
		const auto paintFor = [&](int frames, double intervalMs) {
			const qint64 start = now;
			for (int i = 1; i <= frames; ++i) {
				now = start + qint64(i * intervalMs);
				counter.paint(nullptr);
			}
		};
		paintFor(180, 1000.0 / 60); // three seconds at 60 frames per second
		QVERIFY2(qAbs(counter.fps() - 60) <= 1, qPrintable(QString::number(counter.fps())));

		// A steady count is recomputed on every frame but announced only when it changes.
		paintFor(100, 20); // 51 frames in every closed second
		QCOMPARE(counter.fps(), 51);
		QCoreApplication::sendPostedEvents(&counter);
		changed.clear();
		paintFor(50, 20);
		QCOMPARE(counter.fps(), 51);
		QCoreApplication::sendPostedEvents(&counter);
		QCOMPARE(changed.count(), 0);

		counter.setVisible(false);
		paintFor(100, 5);
		QCOMPARE(counter.fps(), 51);
		QCoreApplication::sendPostedEvents(&counter);
		QCOMPARE(changed.count(), 0);

		counter.setVisible(true);
		paintFor(100, 5);
		QVERIFY(counter.fps() > 51);
		QTRY_VERIFY_WITH_TIMEOUT(changed.count() > 0, waitLimit(5000));
	}

	// The render thread paints while the item's thread waits; QML bound to the count must hear
	// it in the item's thread (an announcement from the render thread leaves QML a stand-in
	// object behind for every change, and races the item's thread once it runs again).
	void frameCounterAnnouncesInItsOwnThread() {
		FPSCounter counter;
		qint64 now = 1'000'000;
		counter.setClock([&now] { return now; });
		QList<QThread *> threads;
		connect(
		    &counter, &FPSCounter::fpsChanged, &counter, [&threads] { threads << QThread::currentThread(); },
		    Qt::DirectConnection);
		std::unique_ptr<QThread> renderer(QThread::create([&] {
			for (int i = 1; i <= 30; ++i) {
				now += 20;
				counter.paint(nullptr);
			}
		}));
		renderer->start();
		QVERIFY(renderer->wait(10000));
		QVERIFY(counter.fps() > 0);
		QTRY_VERIFY_WITH_TIMEOUT(!threads.isEmpty(), waitLimit(5000));
		QCOMPARE(threads, QList<QThread *>(threads.size(), QThread::currentThread()));
	}
};

ORVELLE_TEST(CameraGuiTest)
#include "CameraGuiTest.moc"
