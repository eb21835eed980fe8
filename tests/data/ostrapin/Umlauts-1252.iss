[Setup]
AppName=Grüße

[CustomMessages]
de.Greeting=Grüße aus Köln – 5 €
de.Quoted=„Zitat“ und ‘so’
