// QML attached type of the module "CustomControls": `FocusHelper.keyboardFocus` and
// `FocusHelper.otherFocus` on any item.
#pragma once

#include "FocusHelperAttached.h"

#include <QObject>
#include <QtQml/qqml.h>

class FocusHelper : public QObject {
	Q_OBJECT
	QML_ATTACHED(FocusHelperAttached)
public:
	explicit FocusHelper(QObject *parent = nullptr);

	static FocusHelperAttached *qmlAttachedProperties(QObject *object);
};
