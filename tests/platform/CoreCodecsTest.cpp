// Codecs of the core stand-in: listed in the simulation's order, the same objects each time, the
// enabled state kept in the configuration, plug-in codecs after a plug-in reload.
#include "TestRegistry.h"

#include <QTemporaryDir>
#include <QtTest>
#include <kestrova/kestrova.h>
#include <kestrova/sim.h>

namespace {
using kestrova::sim::PayloadKind;

QStringList names(const std::list<std::shared_ptr<kestrova::PayloadType>> &codecs) {
	QStringList out;
	for (const auto &codec : codecs)
		out << QString::fromStdString(codec->getMimeType() + "/" + std::to_string(codec->getClockRate())) +
		           (codec->enabled() ? "" : " off");
	return out;
}
} // namespace

class CoreCodecsTest : public QObject {
	Q_OBJECT
	QTemporaryDir mDir;

	std::shared_ptr<kestrova::Core> newCore() const {
		return kestrova::Factory::get()->createCore(mDir.filePath("rc").toStdString(), "", nullptr);
	}

private slots:
	void init() {
		kestrova::sim::reset();
		QFile::remove(mDir.filePath("rc"));
	}
	void cleanup() {
		kestrova::sim::reset();
	}

	void enabledStateLivesInTheConfiguration() {
		kestrova::sim::setPayloadTypes(PayloadKind::Audio,
		                               {{"opus", 48000, "useinbandfec=1", "Opus"}, {"PCMU", 8000, "", "", false}});
		auto core = newCore();
		const auto audio = core->getAudioPayloadTypes();
		QCOMPARE(names(audio), (QStringList{"opus/48000", "PCMU/8000 off"}));
		QCOMPARE(core->getAudioPayloadTypes().front(), audio.front()); // the same object
		QCOMPARE(audio.front()->getRecvFmtp(), std::string("useinbandfec=1"));
		QCOMPARE(audio.front()->getEncoderDescription(), std::string("Opus"));
		QCOMPARE(audio.front()->enable(false), 0);
		QCOMPARE(audio.back()->enable(true), 0);
		QCOMPARE(core->getConfig()->sync(), 0);
		core.reset();
		QCOMPARE(names(newCore()->getAudioPayloadTypes()), (QStringList{"opus/48000 off", "PCMU/8000"}));
		// A negotiated codec belongs to no core.
		kestrova::PayloadType negotiated("opus", 48000);
		QCOMPARE(negotiated.enable(false), -1);
	}

	void pluginCodecsAfterAReload() {
		kestrova::sim::setPayloadTypes(PayloadKind::Video, {{"VP8", 90000}});
		kestrova::sim::offerPluginPayloadType({"H264", 90000, "", "plug-in"});
		auto core = newCore();
		QCOMPARE(names(core->getVideoPayloadTypes()), QStringList{"VP8/90000"});
		QCOMPARE(names(core->getTextPayloadTypes()), QStringList{"t140/1000"});
		core->reloadFwPlugins("");
		core->reloadFwPlugins("");
		QCOMPARE(names(core->getVideoPayloadTypes()), (QStringList{"VP8/90000", "H264/90000"}));
	}
};

ORVELLE_TEST(CoreCodecsTest)
#include "CoreCodecsTest.moc"
