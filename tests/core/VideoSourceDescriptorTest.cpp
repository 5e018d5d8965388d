// The screen-sharing source: QML's writes travel to the model in the core thread and come back
// as the mirror's display index and window id, at most one of them set; a mirror built from an
// existing source reads it back.
#include "../model/DriverFixture.h"

#include "app/utils/Utils.h"
#include "core/videoSource/VideoSourceDescriptorCore.h"
#include "core/videoSource/VideoSourceDescriptorGui.h"
#include "model/videoSource/VideoSourceDescriptorModel.h"
#include "tool/desktop/DesktopTools.h"

#include <kestrova/factory.h>
#include <kestrova/video_source.h>

using namespace orvelle::test;

namespace {
const quint64 Window = 0x4200017;

std::shared_ptr<kestrova::VideoSourceDescriptor> source(kestrova::VideoSourceScreenSharingType type, quint64 handle) {
	auto descriptor = kestrova::Factory::get()->createVideoSourceDescriptor();
	descriptor->setScreenSharing(type, reinterpret_cast<void *>(quintptr(handle)));
	return descriptor;
}
} // namespace

class VideoSourceDescriptorTest : public QObject {
	Q_OBJECT
	quint64 mDisplay = 0; // the identifier of display 0

	QSharedPointer<VideoSourceDescriptorCore> mirror(const std::shared_ptr<kestrova::VideoSourceDescriptor> &from) {
		return inCore<QSharedPointer<VideoSourceDescriptorCore>>(
		    [from] { return VideoSourceDescriptorCore::create(from ? from->clone() : nullptr); });
	}
	static void settle() {
		for (int i = 0; i < 3; ++i)
			syncCoreThread();
	}
	// Writes a property as QML does and returns the mirror's signals until it settles.
	static QStringList write(VideoSourceDescriptorCore &core, const char *property, const QVariant &value) {
		SignalRecorder changes(&core);
		core.setProperty(property, value);
		settle();
		QStringList seen = changes.take();
		seen.removeAll("lSetWindowId");
		seen.removeAll("lSetScreenIndex");
		return seen;
	}
	static std::pair<int, quint64> choice(const VideoSourceDescriptorCore &core) {
		return {core.getScreenSharingIndex(), core.getWindowId()};
	}

private slots:
	void initTestCase() {
		DesktopTools::init();
		mDisplay = DesktopTools::getDisplay(0);
		QVERIFY(mDisplay != 0);
	}

	void choicesFromQml() {
		auto core = mirror(nullptr);
		QCOMPARE(choice(*core), std::make_pair(-1, quint64(0)));
		QVERIFY(!core->getModel()->getVideoSourceDescriptor()); // made on the first choice

		// A display passes through its identifier as window id, then clears it.
		QCOMPARE(write(*core, "screenSharingIndex", 0),
		         (QStringList{"windowIdChanged", "windowIdChanged", "screenIndexChanged"}));
		QCOMPARE(choice(*core), std::make_pair(0, quint64(0)));
		const auto model = core->getModel();
		const auto descriptor = model->getVideoSourceDescriptor();
		QVERIFY(descriptor);
		QCOMPARE(descriptor->getType(), kestrova::VideoSourceDescriptor::Type::ScreenSharing);
		QCOMPARE(quint64(quintptr(descriptor->getScreenSharing())), mDisplay);

		// The same display again is written again and passes through -1.
		QCOMPARE(write(*core, "screenSharingIndex", 0),
		         (QStringList{"screenIndexChanged", "windowIdChanged", "windowIdChanged", "screenIndexChanged"}));
		QCOMPARE(choice(*core), std::make_pair(0, quint64(0)));

		// A window clears the display.
		QCOMPARE(write(*core, "windowId", Window), (QStringList{"screenIndexChanged", "windowIdChanged"}));
		QCOMPARE(choice(*core), std::make_pair(-1, Window));
		QCOMPARE(descriptor->getScreenSharingType(), kestrova::VideoSourceScreenSharingType::Window);

		// The same window twice changes nothing, in the model or the mirror.
		int modelChanges = 0;
		connect(
		    model.get(), &VideoSourceDescriptorModel::videoDescriptorChanged, this, [&] { ++modelChanges; },
		    Qt::DirectConnection);
		QCOMPARE(write(*core, "windowId", Window), QStringList());
		QCOMPARE(modelChanges, 0);
		QCOMPARE(model->getVideoSourceDescriptor(), descriptor);

		// A display out of range has no identifier; its index is kept.
		QCOMPARE(write(*core, "screenSharingIndex", 7), (QStringList{"windowIdChanged", "screenIndexChanged"}));
		QCOMPARE(choice(*core), std::make_pair(7, quint64(0)));
		QCOMPARE(descriptor->getScreenSharing(), nullptr);
	}

	void readBack_data() {
		QTest::addColumn<int>("type");
		QTest::addColumn<quint64>("handle"); // 1: display 0
		QTest::addColumn<int>("index");
		QTest::addColumn<quint64>("windowId");
		const int display = int(kestrova::VideoSourceScreenSharingType::Display);
		const int window = int(kestrova::VideoSourceScreenSharingType::Window);
		QTest::newRow("display") << display << quint64(1) << 0 << quint64(1);
		QTest::newRow("unplugged display") << display << quint64(0xdead) << 0 << quint64(0xdead);
		QTest::newRow("window") << window << Window << -1 << Window;
	}
	void readBack() {
		QFETCH(int, type);
		QFETCH(quint64, handle);
		QFETCH(int, index);
		QFETCH(quint64, windowId);
		if (handle == 1) {
			handle = mDisplay;
			windowId = mDisplay;
		}
		auto core = mirror(source(kestrova::VideoSourceScreenSharingType(type), handle));
		QCOMPARE(choice(*core), std::make_pair(index, windowId));
		QVERIFY(core->getModel()->isScreenSharing());
		VideoSourceDescriptorGui gui(core);
		QCOMPARE(gui.getCoreRaw(), core.get());
	}

	void modelWithoutDescriptor() {
		auto model = inCore<std::shared_ptr<VideoSourceDescriptorModel>>(
		    [] { return Utils::makeQObject_ptr<VideoSourceDescriptorModel>(); });
		int changes = 0;
		connect(
		    model.get(), &VideoSourceDescriptorModel::videoDescriptorChanged, this, [&] { ++changes; },
		    Qt::DirectConnection);
		runInCoreThread([&] { model->setWindowId(0); });
		QCOMPARE(changes, 0);
		QVERIFY(!model->getVideoSourceDescriptor());
		QVERIFY(!model->isScreenSharing());
		QCOMPARE(model->getScreenSharingIndex(), -1);
		QCOMPARE(model->getVideoSourceType(),
		         KestrovaEnums::VideoSourceScreenSharingType::VideoSourceScreenSharingTypeDisplay);
		runInCoreThread([&] { model->setWindowId(Window); });
		QCOMPARE(changes, 1);
		QCOMPARE(model->getWindowId(), Window);
	}
};

ORVELLE_TEST(VideoSourceDescriptorTest)
#include "VideoSourceDescriptorTest.moc"
