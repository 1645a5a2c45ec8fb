<?xml version="1.0" encoding="UTF-8"?>
<!-- The sub-layer text of the example standard: its depths, then the ground types as in the
     main layer ("at 2.50 m: brown SAND."). -->
<xsl:stylesheet version="1.0" xmlns:xsl="http://www.w3.org/1999/XSL/Transform">
  <xsl:output method="text" encoding="UTF-8"/>
  <xsl:variable name="lower" select="'abcdefghijklmnopqrstuvwxyz'"/>
  <xsl:variable name="upper" select="'ABCDEFGHIJKLMNOPQRSTUVWXYZ'"/>

  <xsl:template match="/SUBLAYER">
    <xsl:choose>
      <xsl:when test="@At">
        <xsl:value-of select="concat('at ', @At, ' ', @Unit, ': ')"/>
      </xsl:when>
      <xsl:when test="@From and @To">
        <xsl:value-of select="concat('from ', @From, ' to ', @To, ' ', @Unit, ': ')"/>
      </xsl:when>
      <xsl:when test="@From">
        <xsl:value-of select="concat('from ', @From, ' ', @Unit, ': ')"/>
      </xsl:when>
      <xsl:when test="@To">
        <xsl:value-of select="concat('to ', @To, ' ', @Unit, ': ')"/>
      </xsl:when>
    </xsl:choose>
    <xsl:for-each select="INTERBEDDING/GROUNDTYPE">
      <xsl:if test="position() &gt; 1">
        <xsl:text> with </xsl:text>
      </xsl:if>
      <xsl:if test="PROPERTY[@ID='2']//CONTENT">
        <xsl:value-of select="PROPERTY[@ID='2']//CONTENT/@Value"/>
        <xsl:text>, </xsl:text>
      </xsl:if>
      <xsl:if test="PROPERTY[@ID='3']//CONTENT">
        <xsl:value-of select="PROPERTY[@ID='3']//CONTENT/@Value"/>
        <xsl:text> </xsl:text>
      </xsl:if>
      <xsl:value-of select="translate(PROPERTY[@ID='1']//CONTENT/@Value, $lower, $upper)"/>
    </xsl:for-each>
    <xsl:text>.</xsl:text>
  </xsl:template>
</xsl:stylesheet>
