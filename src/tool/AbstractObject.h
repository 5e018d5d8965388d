// Mix-in that names a class and builds the prefix of its log lines.
#pragma once

#include <QString>

class AbstractObject {
public:
	virtual QString getClassName() const = 0;
	// "[ClassName]: %1", ready to be filled with the message.
	virtual QString log() const;
};

// Declares gClassName and getClassName() in a class deriving from AbstractObject.
#define DECLARE_ABSTRACT_OBJECT                                                                                        \
public:                                                                                                                \
	static const char *gClassName;                                                                                     \
	QString getClassName() const override;                                                                             \
                                                                                                                       \
private:

#define DEFINE_ABSTRACT_OBJECT(Class)                                                                                  \
	const char *Class::gClassName = #Class;                                                                            \
	QString Class::getClassName() const {                                                                              \
		return QString::fromUtf8(gClassName);                                                                          \
	}
