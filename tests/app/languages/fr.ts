<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
<context>
    <name>TranslatedView</name>
    <message>
        <source>greeting</source>
        <translation>Bonjour</translation>
    </message>
</context>
</TS>
