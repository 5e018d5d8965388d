#include "DownloadablePayloadTypeModel.h"

#include "model/core/CoreModel.h"
#include "tool/thread/Thread.h"

#include <QDebug>
#include <QLibrary>
#include <kestrova/core.h>

DEFINE_ABSTRACT_OBJECT(DownloadablePayloadTypeModel)

DownloadablePayloadTypeModel::DownloadablePayloadTypeModel(QObject *parent) : QObject(parent) {
	Thread::mustBeInKestrovaThread(log().arg("DownloadablePayloadTypeModel::DownloadablePayloadTypeModel(QObject *)"));
}

DownloadablePayloadTypeModel::~DownloadablePayloadTypeModel() {
	Thread::mustBeInKestrovaThread(log().arg("virtual DownloadablePayloadTypeModel::~DownloadablePayloadTypeModel()"));
}

void DownloadablePayloadTypeModel::loadLibrary(QString path) {
	Thread::mustBeInKestrovaThread(log().arg("void DownloadablePayloadTypeModel::loadLibrary(QString)"));
	qInfo().noquote() << log().arg("Loading library:") << path;
	if (!QLibrary::isLibrary(path)) {
		qWarning().noquote() << log().arg("Failed loading library (not a library file):") << path;
		emit loaded(false);
	} else {
		QLibrary library(path);
		if (library.load()) {
			qInfo().noquote() << log().arg("Successfully loaded library:") << path;
			const auto driver = CoreModel::getInstance();
			if (const auto core = driver ? driver->getCore() : nullptr) core->reloadFwPlugins("");
			emit loaded(true);
		} else {
			qWarning().noquote() << log().arg("Failed loading library:") << path << " error:" << library.errorString();
			emit loaded(false);
		}
	}
	qInfo().noquote() << log().arg("Finished Loading library:") << path;
}
