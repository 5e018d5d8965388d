// App's locale and translation catalogues, resource fonts and login item.
#include "App.h"

#include "AutoStartEntry.h"
#include "DefaultTranslatorCore.h"

#include <QDebug>
#include <QDir>
#include <QDirIterator>
#include <QFontDatabase>
#include <QResource>

bool installLocale(App &app, QTranslator &translator, const QLocale &locale, const QString &catalogueDir) {
	// QTranslator's own fallback: "fr_FR.qm", "fr_FR", then "fr.qm", "fr".
	if (!translator.load(locale.name(), catalogueDir)) return false;
	if (!app.installTranslator(&translator)) return false;
	QLocale::setDefault(locale);
	return true;
}

void App::initLocale() {
	initLocale(QLocale::system(), Constants::LanguagePath);
}

void App::initLocale(const QLocale &systemLocale, const QString &catalogueDir) {
	// Installing again must not leave a second copy of either translator in the chain.
	removeTranslator(mTranslator);
	removeTranslator(mDefaultTranslator);
	mLocale = QLocale(QLocale::English, QLocale::AnyScript, QLocale::AnyTerritory);
	if (!installLocale(*this, *mDefaultTranslator, mLocale, catalogueDir))
		qFatal("Unable to install default translator.");
	// Installed last, so asked first: system language, then English, then the identifier.
	const QLocale system(systemLocale.name());
	if (installLocale(*this, *mTranslator, system, catalogueDir)) {
		qDebug().noquote() << "installed sys locale" << system.name();
		setLocale(system.name());
	}
}

void App::setLocale(QString locale) {
	mLocale = locale.isEmpty() ? QLocale(QLocale::system().name()) : QLocale(locale);
	emit localeChanged();
}

QLocale App::getLocale() const {
	return mLocale;
}

QString App::getLocaleAsString() const {
	return mLocale.name();
}

// A resource font's bytes. An uncompressed one is read where the program is mapped, not copied:
// the font database keeps the data of its fonts for the whole run.
static QByteArray fontData(const QString &path) {
	const QResource resource(path);
	if (resource.compressionAlgorithm() == QResource::NoCompression)
		return QByteArray::fromRawData(reinterpret_cast<const char *>(resource.data()), resource.size());
	return resource.uncompressedData();
}

void App::initFonts() {
	qInfo().noquote() << "Loading Fonts";
	QStringList families;
	for (const char *folder : {":/font/", ":/emoji/font/", ":/other/font/"}) {
		QDirIterator it(folder, QDirIterator::Subdirectories);
		while (it.hasNext()) {
			const QString path = it.next();
			if (!it.fileInfo().isFile()) continue;
			families << QFontDatabase::applicationFontFamilies(
			    QFontDatabase::addApplicationFontFromData(fontData(path)));
		}
	}
	families.removeDuplicates();
	qInfo().noquote() << "Font families loaded:\n\t" + families.join("\n\t");
}

bool App::autoStartEnabled() {
	return AutoStartEntry::isEnabled();
}

void App::setAutoStart(bool enabled) {
	// Against the entry as it is now: the desktop's own tool may have changed it meanwhile.
	mAutoStart = autoStartEnabled();
	if (enabled == mAutoStart) return;
	const QString program = QCoreApplication::applicationFilePath();
	if (program.isEmpty()) {
		qWarning() << "Application is not installed. Unable to change autostart state.";
		return;
	}
	if (!(enabled ? AutoStartEntry::enable(program) : AutoStartEntry::disable(program)))
		qWarning().noquote() << log().arg("Unable to change the autostart entry `%1`.").arg(AutoStartEntry::filePath());
	// What the entry now says, not what was asked: a failed write must not read as enabled.
	mAutoStart = autoStartEnabled();
}

bool App::getAutoStart() const {
	return mAutoStart;
}
