// The codec lists of the settings pages against a started driver: the build order, the
// downloadable entries beside the core's video codecs, the proxies' equality filter, the
// enabled flag kept until saved, and the rebuild after a remote configuration.
#include "../model/DriverFixture.h"

#include "app/utils/Utils.h"
#include "core/payload-type/DownloadablePayloadTypeCore.h"
#include "core/payload-type/PayloadTypeGui.h"
#include "core/payload-type/PayloadTypeProxy.h"

#include "WaitLimit.h"
#include <QSignalSpy>

using namespace orvelle::test;
using kestrova::sim::PayloadKind;

namespace {
// Picks the enable calls out of the simulator's log, in log order. Searching backwards from
// position 0 can match only at the start of the name, which makes rfind a prefix test.
QStringList enableCalls() {
	QStringList calls;
	for (const auto &operation : kestrova::sim::operations())
		if (operation.name.rfind("PayloadType::enable", 0) == 0) calls << QString::fromStdString(operation.name);
	return calls;
}
} // namespace

// The lists fill asynchronously after a proxy is made, so the tests wait for a row count before
// they read rows. The simulated core has six codecs (two audio, three video, one text), and a
// listed downloadable entry makes it seven.
class PayloadTypeTest : public QObject {
	Q_OBJECT
	std::unique_ptr<DriverFixture> mFixture;

	static QSharedPointer<DownloadablePayloadTypeCore> downloadable(const QString &mimeType) {
		// Built through inCore, with the name captured by copy so that the lambda does not depend
		// on the caller's string.
		return inCore<QSharedPointer<DownloadablePayloadTypeCore>>([mimeType] {
			return DownloadablePayloadTypeCore::create(PayloadTypeCore::Video, mimeType, "plug-in", "file:///x.bz2",
			                                           "libx.so", "");
		});
	}
	static QAbstractItemModel *listOf(const PayloadTypeProxy &proxy) {
		// The proxy's source is itself a sorting proxy over the list. The cast relies on that
		// layering and would give null if it changed.
		return qobject_cast<QSortFilterProxyModel *>(proxy.sourceModel())->sourceModel();
	}
	// Writes each row as mark, name and family number: "+h264 1" is a downloadable video codec,
	// "opus 0" a built-in audio one. It takes any model, so it serves the whole list and the
	// filtered proxy alike.
	static QStringList rows(const QAbstractItemModel &model) {
		QStringList names;
		for (int row = 0; row < model.rowCount(); ++row) {
			auto *gui = model.data(model.index(row, 0)).value<PayloadTypeGui *>();
			const PayloadTypeCore *codec = gui->getCore();
			names << QStringLiteral("%1%2 %3")
			             .arg(codec->isDownloadable() ? "+" : "")
			             .arg(codec->getMimeType())
			             .arg(int(codec->getFamily()));
			delete gui;
		}
		return names;
	}

private slots:
	void init() {
		mFixture = std::make_unique<DriverFixture>();
		// The codecs are set before start(), so the core comes up with them.
		kestrova::sim::setPayloadTypes(PayloadKind::Audio, {{"opus", 48000}, {"PCMU", 8000}});
		kestrova::sim::setPayloadTypes(PayloadKind::Video, {{"VP8", 90000}, {"H264", 90000}, {"AV1", 90000}});
		kestrova::sim::setPayloadTypes(PayloadKind::Text, {{"t140", 1000}});
		mFixture->start();
	}
	void cleanup() {
		// Utils holds the downloadable entries, not the fixture, so they would otherwise carry
		// over into the next test.
		Utils::setDownloadableVideoPayloadTypes({});
		mFixture.reset();
	}

	void buildOrderAndDownloadables() {
		// The core has H264 already; h264 differs in letter case and is listed.
		Utils::setDownloadableVideoPayloadTypes({downloadable("H264"), downloadable("h264")});
		PayloadTypeProxy proxy;
		QTRY_COMPARE_WITH_TIMEOUT(listOf(proxy)->rowCount(), 7, waitLimit(5000));
		// The downloadable entry comes after the core's video codecs and before the text ones. The
		// exact duplicate H264 is left out, which gives seven rows and not eight.
		QCOMPARE(rows(*listOf(proxy)),
		         (QStringList{"opus 0", "PCMU 0", "VP8 1", "H264 1", "AV1 1", "+h264 1", "t140 2"}));
	}

	void filterIsAnEquality_data() {
		QTest::addColumn<int>("filter");
		QTest::addColumn<QStringList>("shown");
		QTest::newRow("audio built in (34)") << 34 << QStringList{"opus 0", "PCMU 0"};
		// The filter is a sum of flags: 2 audio, 4 video, 16 downloadable, 32 built in. Built-in
		// video is 4 + 32 = 36.
		QTest::newRow("video built in (36)") << 36 << QStringList{"VP8 1", "H264 1", "AV1 1"};
		QTest::newRow("video downloadable (20)") << 20 << QStringList{"+AV2 1"};
		// A row is shown only when its own flags equal the whole filter. No row has 0, and none
		// has both families of 38 = 2 + 4 + 32, so both filters show nothing.
		QTest::newRow("all (0)") << 0 << QStringList{};
		QTest::newRow("two families (38)") << 38 << QStringList{};
	}
	void filterIsAnEquality() {
		QFETCH(int, filter);
		QFETCH(QStringList, shown);
		Utils::setDownloadableVideoPayloadTypes({downloadable("AV2")});
		PayloadTypeProxy proxy;
		proxy.setFilterType(filter);
		// Waits on the unfiltered list, since the proxy itself may rightly stay empty.
		QTRY_COMPARE_WITH_TIMEOUT(listOf(proxy)->rowCount(), 7, waitLimit(5000));
		QCOMPARE(rows(proxy), shown);
	}

	// The toggle stays on the page until saved; saving sends the value once, and toggling back
	// first leaves the core as it was.
	void toggleAndSave() {
		PayloadTypeProxy proxy;
		proxy.setFilterType(PayloadTypeProxy::Audio | PayloadTypeProxy::NotDownloadable);
		QTRY_COMPARE_WITH_TIMEOUT(proxy.rowCount(), 2, waitLimit(5000));
		// The handle is kept to the end of the test because opus is a bare pointer obtained
		// through it.
		auto *gui = proxy.data(proxy.index(0, 0)).value<PayloadTypeGui *>();
		PayloadTypeCore *opus = gui->getCore();
		QSignalSpy changed(opus, &PayloadTypeCore::changed);
		QSignalSpy enabledChanged(opus, &PayloadTypeCore::enabledChanged);
		// Drops the calls logged during start-up, so that only those caused by save() are counted.
		kestrova::sim::clearOperations();

		QVERIFY(opus->getEnabled());
		opus->setProperty("enabled", false);
		QCOMPARE(changed.count(), 1);
		QVERIFY(!opus->getEnabled());
		QCOMPARE(enableCalls(), QStringList{}); // nothing before saving
		opus->save();
		QTRY_COMPARE_WITH_TIMEOUT(enableCalls(), QStringList{"PayloadType::enable opus 0"}, waitLimit(5000));
		// The sync lets the core thread finish its answer and processEvents() delivers it here;
		// without both, a count of 0 could merely be too early.
		syncCoreThread();
		QCoreApplication::processEvents();
		QCOMPARE(enabledChanged.count(), 0); // the core's answer equals the page's value
		opus->save();                        // the core already has it
		syncCoreThread();
		QCOMPARE(enableCalls().size(), 1);

		opus->setProperty("enabled", true);
		opus->setProperty("enabled", false); // back before saving
		// One change from the first toggle and two from going to true and back.
		QCOMPARE(changed.count(), 3);
		opus->save();
		syncCoreThread();
		QCOMPARE(enableCalls().size(), 1);
		const auto core = mFixture->core();
		// Reads the core's own codec, to show that the saved value arrived there and outlived the
		// second toggling.
		QVERIFY(!inCore<bool>([core] { return core->getAudioPayloadTypes().front()->enabled(); }));

		// Labels written from QML are the mirror's; the next build shows the core's again.
		opus->setProperty("mimeType", "renamed");
		QSignalSpy reset(listOf(proxy), &QAbstractItemModel::modelReset);
		proxy.reload();
		QTRY_COMPARE_WITH_TIMEOUT(reset.count(), 1, waitLimit(5000));
		QCOMPARE(rows(proxy).first(), "opus 0");
		delete gui;
	}

	void rebuiltAfterASuccessfulConfigurationOnly() {
		PayloadTypeProxy proxy;
		QAbstractItemModel *list = listOf(proxy);
		QTRY_COMPARE_WITH_TIMEOUT(list->rowCount(), 6, waitLimit(5000));
		QSignalSpy reset(list, &QAbstractItemModel::modelReset);
		const auto core = mFixture->core();
		// Emits the status on the core thread. The second sync gives work queued during the first
		// one time to run before the resets are counted.
		auto configured = [core](kestrova::ConfiguringState state) {
			runInCoreThread([core, state] { emit CoreModel::getInstance()->configuringStatus(core, state, ""); });
			syncCoreThread();
			syncCoreThread();
		};
		configured(kestrova::ConfiguringState::Failed);
		configured(kestrova::ConfiguringState::Skipped);
		QCOMPARE(reset.count(), 0);
		configured(kestrova::ConfiguringState::Successful);
		QTRY_COMPARE_WITH_TIMEOUT(reset.count(), 1, waitLimit(5000));
	}
};

ORVELLE_TEST(PayloadTypeTest)
#include "PayloadTypeTest.moc"
