// The sounds the package ships, as the build lays them out in its package data folder: the
// ringtone catalogue matches its files, every sound is a short PCM WAV, and the core's default
// ring is a catalogue ringtone that the chooser recognises.
#include "TestRegistry.h"

#include "tool/Tovik7Ringtone.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSet>
#include <QtEndian>
#include <QtTest>

namespace {
const QDir Package(QStringLiteral(ORVELLE_PACKAGE_DATA_DIR));
const QString Catalog = QStringLiteral("tovik7/ringtones/catalog.json");
const QString Ring = QStringLiteral("sounds/kestrova/ring.wav");

QByteArray contents(const QString &path) {
	QFile file(path);
	return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The length in seconds of a PCM WAV file's samples; -1 when it is not one.
double waveSeconds(const QByteArray &bytes) {
	if (!bytes.startsWith("RIFF") || bytes.mid(8, 4) != "WAVE") return -1;
	quint32 byteRate = 0;
	for (qsizetype at = 12; at + 8 <= bytes.size();) {
		const QByteArray id = bytes.mid(at, 4);
		const quint32 size = qFromLittleEndian<quint32>(bytes.constData() + at + 4);
		if (id == "fmt " && size >= 16 && at + 24 <= bytes.size()) {
			if (qFromLittleEndian<quint16>(bytes.constData() + at + 8) != 1) return -1; // PCM
			byteRate = qFromLittleEndian<quint32>(bytes.constData() + at + 16);
		} else if (id == "data") {
			if (byteRate == 0 || at + 8 + size > quint64(bytes.size())) return -1;
			return double(size) / byteRate;
		}
		at += 8 + size + (size & 1);
	}
	return -1;
}
} // namespace

class ShippedSoundsTest : public QObject {
	Q_OBJECT
private slots:
	void catalogMatchesItsFiles() {
		QJsonParseError error;
		const QJsonDocument catalog = QJsonDocument::fromJson(contents(Package.filePath(Catalog)), &error);
		QCOMPARE(error.error, QJsonParseError::NoError);
		QVERIFY(catalog.isArray() && !catalog.array().isEmpty());
		QSet<QString> names;
		for (const auto &element : catalog.array()) {
			const QJsonObject entry = element.toObject();
			const QString name = entry.value("name").toString();
			const QString path = entry.value("path").toString();
			QVERIFY2(!name.isEmpty() && !names.contains(name), qPrintable(name));
			names << name;
			// Inside the package, wherever it is installed.
			QVERIFY2(QDir::isRelativePath(path) && !path.contains(".."), qPrintable(path));
			const QByteArray bytes = contents(Package.filePath(path));
			QCOMPARE(entry.value("sha256").toString(),
			         QString::fromLatin1(QCryptographicHash::hash(bytes, QCryptographicHash::Sha256).toHex()));
			const double seconds = waveSeconds(bytes);
			QVERIFY2(seconds >= 1 && seconds <= 3, qPrintable(path + ": " + QString::number(seconds)));
		}
	}

	void defaultSoundsAreShortWaves_data() {
		QTest::addColumn<QString>("path");
		QTest::addColumn<double>("longest");
		QTest::newRow("ring") << Ring << 3.0;
		QTest::newRow("incoming chat") << "sounds/kestrova/incoming_chat.wav" << 1.0;
	}
	void defaultSoundsAreShortWaves() {
		QFETCH(QString, path);
		QFETCH(double, longest);
		const double seconds = waveSeconds(contents(Package.filePath(path)));
		QVERIFY2(seconds > 0 && seconds <= longest, qPrintable(QString::number(seconds)));
	}

	// The chooser lists every catalogue ringtone, in its order. The default ring is a copy of one
	// of them: the chooser marks that one, and shows no "(custom)" entry.
	void chooserRecognisesTheDefaultRing() {
		QStringList catalogued;
		for (const auto &element : QJsonDocument::fromJson(contents(Package.filePath(Catalog))).array())
			catalogued << element.toObject().value("name").toString();
		const QVariantList presets = Tovik7Ringtone::presets(Package.path(), Package.filePath(Ring));
		QStringList listed;
		QStringList selected;
		for (const QVariant &preset : presets) {
			const QVariantMap entry = preset.toMap();
			QVERIFY(entry.value("source").toUrl().toLocalFile().startsWith(Package.absolutePath() + "/tovik7/"));
			listed << entry.value("name").toString();
			if (entry.value("selected").toBool()) selected << entry.value("name").toString();
		}
		QCOMPARE(listed, catalogued);
		QCOMPARE(selected, QStringList{"Orvelle"});
	}
};

ORVELLE_TEST(ShippedSoundsTest)
#include "ShippedSoundsTest.moc"
