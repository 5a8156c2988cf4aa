<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_PT">
<context>
    <name>AUK_90001</name>
    <message>
        <source>_DEBUG_SETTINGS_HDR</source>
        <translation>Definições de depuração</translation>
    </message>
    <message>
        <source>_HELP_HDR</source>
        <translation>Ajuda</translation>
    </message>
</context>
</TS>
